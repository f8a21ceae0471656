// Composed timed steps: order and exact time, repeats, parallel groups, and how a composition ends
// when its owner, one of its tweens or one of its own calls stops it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "EngineTestScene.h"
#include "platform/engine/Tween.h"
#include "platform/engine/TweenSteps.h"

namespace engine::test {
namespace {

// Compositions belong to the window while their scaling plays on the coin, so tests can tell the
// composition's own count from that of a tween it waits on. Both objects exist before the scene
// starts.
struct EngineTweenSteps : ::testing::Test, EngineTestScene {
    GameObject& owner = scene->CreateObject("Window");
    GameObject& coin = scene->CreateObject("Coin");
    void SetUp() override {
        scene->Start();
        Restart();
    }

    // The scene's frame counter runs on between the cases of one test, so notes subtract this
    // value to start from 0 again.
    std::uint64_t firstFrame = 0;
    // A new case: frames count from here, the journal starts empty.
    void Restart() {
        journal.clear();
        firstFrame = scene->time().frameCount();
    }
    // A call that notes its label with the frame it ran in (frame 1 ends 1/60 s after the start).
    tween::Step Note(const std::string& label) {
        // The label is copied into the call, since the step runs long after Note has returned. The
        // frame is read when the call runs, not when the step is built.
        return tween::Call([this, label] {
            journal.push_back(label + "@" +
                              std::to_string(scene->time().frameCount() - firstFrame));
        });
    }
    // Play gets a function that makes the tween, so the scaling begins when the composition
    // reaches this step and not when the list is written.
    tween::Step Grow(float seconds) {
        return tween::Play([this, seconds] { return &tween::ScaleTo(coin, {2, 2, 1}, seconds); });
    }
};

// Each wait starts where the step before it ended: 0.1 s is 6 frames, the 0.15 s growth adds 9 for
// frame 15, and 0.5 s adds 30 for frame 45.
TEST_F(EngineTweenSteps, ASequenceRunsItsStepsInOrderEachCountingFromTheOneBefore) {
    tween::Run(owner, tween::Sequence({Note("a"), Note("b"), tween::Delay(0.1f), Note("c"),
                                       Grow(0.15f), Note("d"), tween::Delay(0.5f), Note("e")}));
    EXPECT_EQ(journal, (Journal{"a@0", "b@0"})) << "leading calls run at once";
    Frames(60);
    EXPECT_EQ(journal, (Journal{"a@0", "b@0", "c@6", "d@15", "e@45"}));
    EXPECT_EQ(coin.localScale(), (Vec3{2, 2, 1}));
    EXPECT_EQ(tween::CountOf(owner), 0) << "nothing is left playing";
}

// Zero repeats skip the step entirely, so the end is noted in frame 0. With three, the ticks fall
// 6 frames apart and the end shares frame 18 with the last tick.
TEST_F(EngineTweenSteps, RepeatsRunTheirStepTheGivenNumberOfTimes) {
    struct Case {
        int times;
        Journal expected;
    };
    for (const Case& c : {Case{0, {"end@0"}}, Case{1, {"tick@6", "end@6"}},
                          Case{3, {"tick@6", "tick@12", "tick@18", "end@18"}}}) {
        SCOPED_TRACE(c.times);
        Restart();
        tween::Run(owner,
                   tween::Sequence(
                       {tween::Repeat(c.times, tween::Sequence({tween::Delay(0.1f), Note("tick")})),
                        Note("end")}));
        Frames(60);
        EXPECT_EQ(journal, c.expected);
        EXPECT_EQ(tween::CountOf(owner), 0);
    }
}

// With no timed step inside, all five rounds finish within Run itself, without a single frame.
TEST_F(EngineTweenSteps, RepeatedCallsWithoutATimedStepRunAllAtOnce) {
    int calls = 0;
    tween::Run(owner, tween::Repeat(5, tween::Call([&] { ++calls; })));
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(tween::CountOf(owner), 0);
}

// A period of 0.71 s is 42.6 frames. Were each one rounded up to 43, the tenth would end in frame
// 430; carrying the remainder over puts it at 7.1 s, in frame 426.
TEST_F(EngineTweenSteps, LongRepeatsKeepExactTime) {
    int cycles = 0;
    tween::Run(
        owner,
        tween::Repeat(20, tween::Sequence({tween::Delay(0.71f), tween::Call([&] { ++cycles; })})));
    Frames(425);  // 7.0833 s
    EXPECT_EQ(cycles, 9);
    Frames(1);  // 7.1 s: ten periods of 0.71 s, none of them late by a frame
    EXPECT_EQ(cycles, 10);
}

// The three cases put the longest part second, first and last in the group, so neither the order
// of the list nor the first part to finish decides the end. The call is over at once and does not
// end the group either.
TEST_F(EngineTweenSteps, AParallelGroupIsDoneWhenItsLongestPartIs) {
    struct Case {
        float a, b, grow;
        int doneAt;
    };
    for (const Case& c :
         {Case{0.1f, 0.5f, 0.25f, 30}, Case{0.5f, 0.1f, 0.25f, 30}, Case{0.1f, 0.2f, 0.75f, 45}}) {
        SCOPED_TRACE(c.doneAt);
        Restart();
        // The case before leaves the coin at {2, 2, 1}; this gives each case the same starting
        // scale.
        coin.SetLocalScale({1, 1, 1});
        tween::Run(owner, tween::Sequence({tween::Parallel({tween::Delay(c.a), Note("started"),
                                                            tween::Delay(c.b), Grow(c.grow)}),
                                           Note("done")}));
        Frames(60);
        EXPECT_EQ(journal, (Journal{"started@0", "done@" + std::to_string(c.doneAt)}));
    }
}

// The two empty groups take no time, so the first note is still in frame 0. The inner sequence
// notes in frame 6, but its group lasts as long as the 0.2 s delay, until frame 12.
TEST_F(EngineTweenSteps, GroupsNestAndAnEmptyOneIsDoneAtOnce) {
    tween::Run(owner, tween::Sequence(
                          {tween::Parallel({}), tween::Sequence({}), Note("a"),
                           tween::Parallel({tween::Sequence({tween::Delay(0.1f), Note("inner")}),
                                            tween::Delay(0.2f)}),
                           Note("b")}));
    Frames(30);
    EXPECT_EQ(journal, (Journal{"a@0", "inner@6", "b@12"}));
}

// Whatever step a composition is in, a kill of its owner stops it with the tween it waits on on
// another object, and no later step runs.
TEST_F(EngineTweenSteps, KillingTheOwnerStopsTheCompositionAtAnyStep) {
    // Frames 0 and 3 fall before the first note and 6 on the frame that starts the group. From
    // frame 12 on, only the scaling holds the group, and 35 is the last frame before it ends in
    // frame 36.
    for (int frame : {0, 3, 6, 7, 14, 20, 35}) {
        SCOPED_TRACE(frame);
        Restart();
        coin.SetLocalScale({1, 1, 1});
        bool grown = false;
        tween::Run(owner, tween::Sequence(
                              {tween::Delay(0.1f), Note("a"),
                               tween::Parallel({tween::Play([&] {
                                                    // A plain kill must not run this callback, so the
                                                    // flag has to stay false in every case.
                                                    return &tween::ScaleTo(coin, {2, 2, 1}, 0.5f)
                                                                .OnComplete([&] { grown = true; });
                                                }),
                                                tween::Delay(0.1f)}),
                               Note("b")}));
        Frames(frame);
        // Notes made before the kill are kept, so the check is that nothing is added and the
        // coin's scale stays where it was.
        const Journal before = journal;
        const Vec3 scale = coin.localScale();
        tween::Kill(owner);
        EXPECT_EQ(tween::CountOf(owner), 0);
        EXPECT_EQ(tween::CountOf(coin), 0) << "the tween it waited on stops with it";
        Frames(60);
        EXPECT_EQ(journal, before);
        EXPECT_EQ(coin.localScale(), scale);
        EXPECT_FALSE(grown);
    }
}

// The growth is stopped in frame 10 of 30 without completing. The composition neither goes on to
// the next step nor waits forever: it ends, and nothing is left on its owner.
TEST_F(EngineTweenSteps, KillingTheTargetOfAWaitedTweenStopsTheComposition) {
    tween::Run(owner, tween::Sequence({Grow(0.5f), Note("after")}));
    Frames(10);
    tween::Kill(coin);
    Frames(60);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(tween::CountOf(owner), 0);
}

TEST_F(EngineTweenSteps, ATweenCompletedByAKillCountsAsDone) {
    tween::Run(owner, tween::Sequence({Grow(0.5f), Note("after")}));
    Frames(10);
    // Completing the tween moves the composition on within Kill itself: the note carries frame 10,
    // and no frame runs before the check.
    tween::Kill(coin, true);
    EXPECT_EQ(journal, (Journal{"after@10"}));
    EXPECT_EQ(coin.localScale(), (Vec3{2, 2, 1}));
}

// The next note follows the kill with no timed step between them, so the composition has to notice
// its end right after the call returns.
TEST_F(EngineTweenSteps, ACallThatKillsItsOwnCompositionEndsItThere) {
    tween::Run(owner, tween::Sequence({tween::Delay(0.1f), Note("a"),
                                       tween::Call([&] { tween::Kill(owner); }), Note("b"),
                                       tween::Delay(0.1f), Note("c")}));
    Frames(30);
    EXPECT_EQ(journal, (Journal{"a@6"}));
    EXPECT_EQ(tween::CountOf(owner), 0);
}

TEST_F(EngineTweenSteps, ACallMayStartANewCompositionOnTheSameOwner) {
    // A window that shows a second stage once the first has counted.
    tween::Run(owner,
               tween::Sequence(
                   {tween::Delay(0.1f), tween::Call([&] {
                        // The kill has to come before the new Run, because it stops whatever the
                        // owner is playing at that moment. The second stage starts in frame 6 and
                        // notes in frame 12.
                        tween::Kill(owner);
                        tween::Run(owner, tween::Sequence({tween::Delay(0.1f), Note("second")}));
                    }),
                    Note("first's last")}));
    Frames(30);
    EXPECT_EQ(journal, (Journal{"second@12"}));
}

// In frame 10 the composition is waiting on the coin's growth. The coin itself lives on, but its
// tween goes when the window is destroyed.
TEST_F(EngineTweenSteps, DestroyingTheOwnerEndsTheComposition) {
    tween::Run(owner, tween::Sequence({tween::Delay(0.1f), Note("a"), Grow(0.5f), Note("b")}));
    Frames(10);
    owner.Destroy();
    Frames(60);
    EXPECT_EQ(journal, (Journal{"a@6"}));
    EXPECT_EQ(tween::CountOf(coin), 0);
}

// Delays count scaled time, while the frame counter runs on. Three frames before the stop, 60
// during it and three after make the note's frame 66.
TEST_F(EngineTweenSteps, ACompositionStandsStillWhileTimeIsStopped) {
    tween::Run(owner, tween::Sequence({tween::Delay(0.1f), Note("a")}));
    Frames(3);
    scene->time().SetTimeScale(0);
    Frames(60);
    EXPECT_TRUE(journal.empty());
    scene->time().SetTimeScale(1);
    Frames(3);
    EXPECT_EQ(journal, (Journal{"a@66"}));
}

}  // namespace
}  // namespace engine::test
