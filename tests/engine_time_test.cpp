// The clock, fixed steps, delayed calls and routines.
#include <gtest/gtest.h>

#include "EngineTestScene.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scheduler.h"

namespace engine::test {
namespace {

// The owner component is made by a member initializer, so it is already in the scene when SetUp
// starts it. Tests run time by hand through Frames and note what happened in the journal, so the
// order of entries is the order of execution.
struct EngineTime : ::testing::Test, EngineTestScene {
    // A bare component to own calls and routines.
    class Owner : public Behaviour<Owner> {};
    Owner& owner = scene->CreateObject("Owner").AddComponent<Owner>();
    void SetUp() override { scene->Start(); }
};

// The note is taken by value, so the coroutine keeps its own copy across the wait. The journal is
// only referenced and has to outlive the routine.
Routine WaitThenNote(float seconds, Journal& journal, std::string note) {
    co_await WaitForSeconds{seconds};
    journal.push_back(std::move(note));
}

// Sixty frames of a rounded 16667 ticks would add up to 1,000,020, so this equality holds only if
// the frame lengths even out over the second.
TEST_F(EngineTime, SixtyFramesOfASixtiethMakeExactlyOneSecond) {
    Frames(60);
    EXPECT_EQ(scene->time().scaledTicks(), kTicksPerSecond);
    EXPECT_EQ(scene->time().frameCount(), 60u);
}

TEST_F(EngineTime, HalfSecondWaitEndsOnFrameThirtyNotThirtyOne) {
    owner.StartCoroutine(WaitThenNote(0.5f, journal, "routine"));
    owner.Invoke("Call", 0.5f, [this] { journal.push_back("call"); });
    // Rounded frame lengths, as a backend passes them: 16667 ticks each.
    for (int frame = 1; frame <= 29; ++frame) scene->Frame(SecondsToTicks(1.0 / 60));
    // 29 frames of 16667 ticks make 483,343, still short of the 500,000 ticks of half a second;
    // the 30th brings 500,010.
    EXPECT_TRUE(journal.empty());
    scene->Frame(SecondsToTicks(1.0 / 60));
    // The routine was started first, yet the call is noted first: within a frame, due calls run
    // before routines resume.
    EXPECT_EQ(journal, (Journal{"call", "routine"}));
}

// One second gives 50 fixed steps. At half speed the next 60 frames add only half a scaled second,
// so 25 more steps make 75, while unscaled time goes on to two full seconds.
TEST_F(EngineTime, FixedStepsOverOneSecondAreFiftyAndFollowTheTimeScale) {
    auto& probe = AddProbe(scene->CreateObject("Physics"), "p");
    Frames(60);
    EXPECT_EQ(probe.fixedUpdates, 50);
    scene->time().SetTimeScale(0.5f);
    Frames(60);
    EXPECT_EQ(probe.fixedUpdates, 75);
    EXPECT_EQ(scene->time().unscaledTicks(), 2 * kTicksPerSecond);
    EXPECT_EQ(scene->time().scaledTicks(), kTicksPerSecond * 3 / 2);
}

// The clamp applies to a single frame. The 100 s frame right after the resume adds only
// kMaxDeltaAfterPause, and the 2 s frame after it counts in full, so long frames are not cut in
// general.
TEST_F(EngineTime, FirstFrameAfterResumeIsClamped) {
    Frames(1);
    const Ticks before = scene->time().scaledTicks();
    scene->ApplicationPause(true);
    scene->ApplicationPause(false);
    scene->Frame(100 * kTicksPerSecond);
    EXPECT_EQ(scene->time().scaledTicks() - before, kMaxDeltaAfterPause);
    scene->Frame(2 * kTicksPerSecond);
    EXPECT_EQ(scene->time().scaledTicks() - before, kMaxDeltaAfterPause + 2 * kTicksPerSecond);
}

TEST_F(EngineTime, DelayedCallsRunInDueOrderWithTiesInSchedulingOrder) {
    // Both lambdas hold the text by value, because the call runs long after the temporary string
    // passed to note is gone.
    auto note = [this](std::string s) { return [this, s] { journal.push_back(s); }; };
    owner.Invoke("late", 0.3f, note("late"));
    owner.Invoke("tieA", 0.1f, note("tieA"));
    owner.Invoke("early", 0.05f, note("early"));
    owner.Invoke("tieB", 0.1f, note("tieB"));
    Frames(60);  // all due by now, run in one pass each frame they fall due
    EXPECT_EQ(journal, (Journal{"early", "tieA", "tieB", "late"}));
    journal.clear();
    owner.Invoke("a", 0.2f, note("a"));
    owner.Invoke("b", 0.1f, note("b"));
    // A single one-second frame makes both calls due together. They still run by due time, 0.1 s
    // before 0.2 s, not in the order they were scheduled.
    scene->Frame(kTicksPerSecond);  // both due in the same frame
    EXPECT_EQ(journal, (Journal{"b", "a"}));
}

// Cancelling by name removes every pending call of that name, here the ones at 1 s and at 2 s, and
// 180 frames run past both to prove it. Without a name, all calls of the owner go.
TEST_F(EngineTime, CancelInvokeByNameOrAllAndIsInvoking) {
    owner.Invoke("Hide", 1.0f, [this] { journal.push_back("Hide"); });
    owner.Invoke("Show", 1.0f, [this] { journal.push_back("Show"); });
    owner.Invoke("Hide", 2.0f, [this] { journal.push_back("Hide2"); });
    EXPECT_TRUE(owner.IsInvoking("Hide"));
    owner.CancelInvoke("Hide");
    EXPECT_FALSE(owner.IsInvoking("Hide"));
    EXPECT_TRUE(owner.IsInvoking("Show"));
    Frames(180);
    EXPECT_EQ(journal, (Journal{"Show"}));
    owner.Invoke("A", 0.1f, [this] { journal.push_back("A"); });
    owner.Invoke("B", 0.1f, [this] { journal.push_back("B"); });
    owner.CancelInvoke();
    Frames(60);
    EXPECT_EQ(journal, (Journal{"Show"}));
}

// A call scheduled from inside a call waits for the next frame even with zero delay. If it joined
// the running pass, the first frame would never end.
TEST_F(EngineTime, ACallThatReschedulesItselfRunsOncePerFrame) {
    int runs = 0;
    std::function<void()> again = [&] {
        ++runs;
        owner.Invoke("Again", 0, again);
    };
    owner.Invoke("Again", 0, again);
    Frames(3);
    EXPECT_EQ(runs, 3);
}

// The call is due after 21 frames (0.35 s) and runs although its object is inactive by then.
// Destroying the object drops its calls, so the scheduler holds none afterwards.
TEST_F(EngineTime, DelayedCallsSurviveDeactivationAndDieWithTheirObject) {
    owner.Invoke("HideMainUI", 0.35f, [this] { journal.push_back("HideMainUI"); });
    owner.gameObject().SetActive(false);
    Frames(30);
    EXPECT_EQ(journal, (Journal{"HideMainUI"}));
    owner.Invoke("Never", 0.1f, [this] { journal.push_back("Never"); });
    owner.gameObject().Destroy();
    Frames(30);
    EXPECT_EQ(journal, (Journal{"HideMainUI"}));
    EXPECT_EQ(scene->scheduler().pendingCallCount(), 0u);
}

// Counts once at the start and once per resume, so n frames give n + 1. It never returns by
// itself: it ends only when it is stopped, and the counter must live until then.
Routine CountFrames(int& count) {
    for (;;) {
        ++count;
        co_await NextFrame{};
    }
}

TEST_F(EngineTime, RoutinesStopWhenTheirObjectIsDeactivatedButNotWhenOnlyDisabled) {
    int count = 0;
    owner.StartCoroutine(CountFrames(count));
    EXPECT_EQ(count, 1) << "runs at once up to its first wait";
    Frames(2);
    EXPECT_EQ(count, 3);
    owner.SetEnabled(false);
    Frames(1);
    EXPECT_EQ(count, 4);
    owner.SetEnabled(true);
    // Deactivation ends the routine for good. Activating the object again does not revive it, so
    // the count stays at 4 over three more frames.
    owner.gameObject().SetActive(false);
    owner.gameObject().SetActive(true);
    Frames(3);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(scene->scheduler().routineCount(), 0u);
    owner.gameObject().SetActive(false);
    // On an inactive object the start is refused with an empty handle and a log line.
    EXPECT_FALSE(owner.StartCoroutine(CountFrames(count)));
    EXPECT_TRUE(log.Contains("inactive"));
}

Routine WaitForFlag(const bool& flag, Journal& journal) {
    journal.push_back("waiting");
    // The flag is captured by reference, so the condition sees the value the test sets later.
    co_await WaitUntil{[&flag] { return flag; }};
    journal.push_back("flag");
    co_await WaitUntil{[] { return true; }};  // already true: no wait at all
    journal.push_back("done");
}

TEST_F(EngineTime, WaitUntilResumesOnTheFirstFrameTheConditionHolds) {
    bool flag = false;
    owner.StartCoroutine(WaitForFlag(flag, journal));
    Frames(5);
    EXPECT_EQ(journal, (Journal{"waiting"}));
    flag = true;
    Frames(1);
    // One frame brings both entries, because the second wait is already fulfilled and does not
    // suspend.
    EXPECT_EQ(journal, (Journal{"waiting", "flag", "done"}));
}

TEST_F(EngineTime, StopCoroutineEndsOnlyThatRoutine) {
    int first = 0, second = 0;
    const RoutineHandle a = owner.StartCoroutine(CountFrames(first));
    owner.StartCoroutine(CountFrames(second));
    owner.StopCoroutine(a);
    Frames(2);
    // The first routine was stopped before any frame, so only its run at the start counts; the
    // second has 1 + 2.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 3);
    owner.StopAllCoroutines();
    Frames(1);
    EXPECT_EQ(second, 3);
}

// A routine that deactivates its own object, then starts a new delayed call and destroys itself.
Routine Unruly(Component& self, Journal& journal) {
    // Everything after this wait runs from the scheduler's pass and no longer inside
    // StartCoroutine.
    co_await NextFrame{};
    self.gameObject().SetActive(false);  // stops this very routine once it suspends
    journal.push_back("after deactivation");
    // Delayed calls are accepted on an inactive object, and this one still runs after the routine
    // itself has ended.
    self.Invoke("late", 0, [&journal] { journal.push_back("late call"); });
    co_await NextFrame{};
    journal.push_back("never");
}

TEST_F(EngineTime, ARoutineMayStopItselfThroughItsOwnObject) {
    owner.StartCoroutine(Unruly(owner, journal));
    Frames(3);
    EXPECT_EQ(journal, (Journal{"after deactivation", "late call"}));
    EXPECT_EQ(scene->scheduler().routineCount(), 0u);
}

// Both calls are due in frame 6. The first removes the second from the pass already under way and
// then destroys the object they share.
TEST_F(EngineTime, ACallMayCancelLaterCallsOfThePassAndDestroyItsObject) {
    owner.Invoke("first", 0.1f, [this] {
        journal.push_back("first");
        owner.CancelInvoke("second");
        owner.gameObject().Destroy();
    });
    owner.Invoke("second", 0.1f, [this] { journal.push_back("second"); });
    int count = 0;
    owner.StartCoroutine(CountFrames(count));
    Frames(12);
    EXPECT_EQ(journal, (Journal{"first"}));
    // One run at the start and five resumes in frames 1 to 5 make 6. In frame 6 the calls come
    // before the routines, so the destruction prevents a seventh.
    EXPECT_EQ(count, 6) << "the routine does not resume after its object was destroyed";
    EXPECT_EQ(scene->ObjectCount(), 0u);
}

Routine Throws() {
    // With this wait the exception is thrown on a resume, where no caller of StartCoroutine could
    // catch it.
    co_await NextFrame{};
    throw std::runtime_error("broken step");
}

TEST_F(EngineTime, AnExceptionEndsTheRoutineWithALogLine) {
    owner.StartCoroutine(Throws());
    Frames(2);
    EXPECT_TRUE(log.Contains("broken step"));
    EXPECT_EQ(scene->scheduler().routineCount(), 0u);
}

}  // namespace
}  // namespace engine::test
