// Tweens: values over time, eases, chains, completion, killing and their timing rules.
#include <gtest/gtest.h>

#include <functional>

#include "EngineTestScene.h"
#include "platform/engine/Tween.h"
#include "platform/engine/TweenRunner.h"
#include "platform/engine/Ui.h"

namespace engine::test {
namespace {

// The axe is the target most tests animate. It is made before the scene starts, and time moves
// only when a test runs frames.
struct EngineTween : ::testing::Test, EngineTestScene {
    GameObject& axe = scene->CreateObject("Axe");
    void SetUp() override { scene->Start(); }
};

// Both ends are compared exactly, without a tolerance, and inputs outside 0 to 1 are clamped, so
// -1 gives 0 and 2 gives 1.
TEST(EngineEase, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (Ease ease : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic,
                      Ease::OutCubic, Ease::OutBack, Ease::InBack, Ease::OutBounce}) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_EQ(ApplyEase(ease, 0), 0);
        EXPECT_EQ(ApplyEase(ease, 1), 1);
        EXPECT_EQ(ApplyEase(ease, -1), 0);
        EXPECT_EQ(ApplyEase(ease, 2), 1);
    }
}

// The values follow from the curves: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and OutCubic is 1 -
// 0.125 = 0.875. InOutQuad is sampled at 0.25, since at 0.5 it gives 0.5 just as Linear does.
TEST(EngineEase, MidpointsOfTheCurves) {
    struct Case {
        Ease ease;
        float at, expected;
    };
    for (auto [ease, at, expected] :
         {Case{Ease::Linear, 0.5f, 0.5f}, Case{Ease::OutQuad, 0.5f, 0.75f},
          Case{Ease::InQuad, 0.5f, 0.25f}, Case{Ease::InOutQuad, 0.25f, 0.125f},
          Case{Ease::OutCubic, 0.5f, 0.875f}, Case{Ease::OutBounce, 0.5f, 0.765625f}}) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_NEAR(ApplyEase(ease, at), expected, 1e-6);
    }
    EXPECT_GT(ApplyEase(Ease::OutBack, 0.8f), 1) << "overshoots before settling";
}

// Halfway, OutQuad has covered three quarters of the way, 10.3 * 0.75 = 7.725. The end is compared
// without tolerance: the tween has to land on the given value itself.
TEST_F(EngineTween, DefaultEaseIsOutQuadAndTheEndValueIsExact) {
    axe.SetPosition({0, 0, 0});
    tween::MoveX(axe, 10.3f, 1.0f);
    Frames(30);
    EXPECT_FLOAT_EQ(axe.position().x, 7.725f);
    Frames(30);
    EXPECT_EQ(axe.position().x, 10.3f);
    EXPECT_EQ(tween::CountOf(axe), 0);
}

// The earning cycle of an axe: wait 0.5 s, then three scale steps, then pay and restart.
struct EarningCycle {
    GameObject& axe;
    Journal& journal;
    int payouts = 0;
    // One cycle lasts 0.5 + 0.01 + 0.1 + 0.1 = 0.71 s. The callbacks hold this object's address,
    // so it must stay in place while its tweens play. The payout calls Play again, which starts
    // the next cycle from inside the completion of the last.
    void Play() {
        tween::Kill(axe);
        tween::ScaleTo(axe, {0.8f, 0.8f, 0}, 0.01f)
            .Delay(0.5f)
            .Then([this] {
                // Noting the scale at the moment the step is made shows that the step before
                // landed on its end value first.
                journal.push_back("step2 from " + std::to_string(axe.localScale().x));
                return &tween::ScaleTo(axe, {0.85f, 0.85f, 0}, 0.1f);
            })
            .Then([this] {
                journal.push_back("step3 from " + std::to_string(axe.localScale().x));
                return &tween::ScaleTo(axe, {0.8f, 0.8f, 0}, 0.1f);
            })
            .OnComplete([this] {
                ++payouts;
                journal.push_back("pay");
                Play();
            });
    }
};

// The steps end at 0.51, 0.61 and 0.71 s, so they are seen in frames 31, 37 and 43. In frame 31
// the second step has been made but has not yet moved the scale from 0.8.
TEST_F(EngineTween, ChainRunsItsStepsInOrderAndCompletesAfterTheLast) {
    EarningCycle cycle{axe, journal};
    cycle.Play();
    Frames(30);
    EXPECT_EQ(axe.localScale(), (Vec3{1, 1, 1})) << "still in the delay";
    Frames(1);
    EXPECT_EQ(journal, (Journal{"step2 from 0.800000"}));
    EXPECT_EQ(axe.localScale(), (Vec3{0.8f, 0.8f, 0}));
    Frames(6);
    EXPECT_EQ(journal, (Journal{"step2 from 0.800000", "step3 from 0.850000"}));
    Frames(6);
    EXPECT_EQ(journal.back(), "pay");
    EXPECT_EQ(tween::CountOf(axe), 1) << "the next cycle is running";
}

// If each step began on a frame boundary, a cycle would take 31 + 6 + 6 = 43 frames and the tenth
// payout would come in frame 430. It comes in frame 426 because every step and restart begins at
// the exact end of the one before.
TEST_F(EngineTween, ChainsAndCyclesKeepExactTime) {
    EarningCycle cycle{axe, journal};
    cycle.Play();
    Frames(425);  // 7.0833 s
    EXPECT_EQ(cycle.payouts, 9);
    Frames(1);  // 7.1 s: ten cycles of 0.71 s
    EXPECT_EQ(cycle.payouts, 10);
}

// At half of a linear move to 4 the axe stands at 2, and it is still there a second after the
// kill.
TEST_F(EngineTween, KillStopsWhereItIsWithoutCallbacks) {
    bool completed = false;
    tween::MoveX(axe, 4, 1.0f).SetEase(Ease::Linear).OnComplete([&] { completed = true; });
    Frames(30);
    tween::Kill(axe);
    EXPECT_EQ(tween::CountOf(axe), 0);
    Frames(60);
    EXPECT_FLOAT_EQ(axe.position().x, 2);
    EXPECT_FALSE(completed);
}

// Whatever step the cycle is in (its delay, a chain step made by the one before, the restart made
// by the payout), a kill stops that object's cycle and only that one.
TEST_F(EngineTween, KillStopsACycleAtAnyStepAndLeavesOtherObjectsPlaying) {
    GameObject& other = scene->CreateObject("Other");
    // Steps of 4 frames reach each part of the cycle: the delay up to 28, the second step at 32
    // and 36, the third at 40, and the cycle restarted by the payout at 44.
    for (int frame = 0; frame < 45; frame += 4) {
        EarningCycle killed{axe, journal}, kept{other, journal};
        killed.Play();
        kept.Play();
        Frames(frame);
        tween::Kill(axe);
        EXPECT_EQ(tween::CountOf(axe), 0) << "after " << frame << " frames";
        EXPECT_EQ(tween::CountOf(other), 1);
        const int paid = killed.payouts;
        Frames(90);
        EXPECT_EQ(killed.payouts, paid) << "after " << frame << " frames";
        // Even with a frame count of 0 the other object plays 90 frames, 1.5 s, which holds two
        // cycles of 0.71 s.
        EXPECT_GE(kept.payouts, 2);
        // The cycles are local to this round of the loop and the tweens call back into them, so
        // this one has to stop before it goes out of scope.
        tween::Kill(other);
    }
}

// Completing a chain finishes only the step it is in: the scale becomes 2, not 3, and the step
// after it is never made. The callback of the whole chain still runs, and the fade it starts is
// the one tween left.
TEST_F(EngineTween, KillWithCompleteJumpsToTheEndAndRunsTheChainsCallbackButNotItsSteps) {
    bool stepMade = false, completed = false;
    axe.SetLocalScale({0.5f, 0.5f, 1});
    tween::ScaleTo(axe, {2, 2, 1}, 1.0f)
        .Delay(0.5f)  // not even begun
        .Then([&] {
            stepMade = true;
            return &tween::ScaleTo(axe, {3, 3, 1}, 1.0f);
        })
        .OnComplete([&] {
            completed = true;
            tween::FadeTo(axe, 0, 0.1f);  // made by the callback: survives the kill
        });
    // The callback runs inside the kill and fades the axe, so the renderer has to be there first.
    axe.AddComponent<SpriteRenderer>();
    tween::Kill(axe, true);
    EXPECT_EQ(axe.localScale(), (Vec3{2, 2, 1}));
    EXPECT_TRUE(completed);
    EXPECT_FALSE(stepMade);
    EXPECT_EQ(tween::CountOf(axe), 1);
}

TEST_F(EngineTween, ZeroDurationTweenLandsInTheFirstPassAndTheNextTweenStartsFromIt) {
    // The popup window's opening: jump the panel to -700, slide it to 0; fade the backdrop in.
    auto& panel = scene->CreateObject("Panel");
    auto& rect = panel.AddComponent<RectTransform>();
    // The start differs from -700, so a slide that read its start too early would show up far to
    // the right.
    rect.anchoredPosition = {720, 0};
    auto& image = axe.AddComponent<Image>();
    tween::AnchorPosX(panel, -700, 0);
    tween::AnchorPosX(panel, 0, 0.35f);
    tween::ColorTo(axe, {0, 0, 0, 0}, 0);
    tween::ColorTo(axe, {0, 0, 0, 0.5f}, 0.35f);
    Frames(1);
    // The slide starts from where the jump landed, within the same pass. After 1/60 s of 0.35 s
    // OutQuad has covered about 9 percent of 700, which puts x near -635.
    EXPECT_GT(rect.anchoredPosition.x, -700);
    EXPECT_LT(rect.anchoredPosition.x, -600);
    EXPECT_EQ(image.color.r, 0);
    Frames(20);
    EXPECT_EQ(rect.anchoredPosition.x, 0);
    EXPECT_EQ(image.color, (Color{0, 0, 0, 0.5f}));
}

// Each completion makes another tween of zero length. These wait for the next pass, giving one
// completion per frame; taken into the same pass, they would keep the first frame from ending.
TEST_F(EngineTween, TweensMadeByACompletionWaitForTheNextPass) {
    int completions = 0;
    std::function<void()> endless = [&] {
        ++completions;
        tween::Value(axe, 0, 1, 0, nullptr).OnComplete(endless);
    };
    tween::Value(axe, 0, 1, 0, nullptr).OnComplete(endless);
    Frames(3);
    EXPECT_EQ(completions, 3);
}

// The object is moved during the delay, and the tween starts from the new y of 6. Half of the
// linear way to 10 gives 8. Only y is written, so x and z keep the values set meanwhile.
TEST_F(EngineTween, StartValueIsReadWhenTheDelayHasPassed) {
    tween::LocalMoveY(axe, 10, 0.5f).Delay(0.5f).SetEase(Ease::Linear);
    Frames(15);
    axe.SetLocalPosition({3, 6, 1});
    Frames(30);  // 0.25 s into the move from 6 to 10
    EXPECT_FLOAT_EQ(axe.localPosition().y, 8);
    EXPECT_EQ(axe.localPosition().x, 3);
    EXPECT_EQ(axe.localPosition().z, 1);
}

// The target is a world position: under a parent at x 10 with scale 2 it becomes (14 - 10) / 2 = 2
// and 2 / 2 = 1 locally. The fade changes alpha alone, and the three tweens play side by side on
// one object.
TEST_F(EngineTween, WorldMovesUnderAScaledParentAndFadeKeepsTheColour) {
    auto& mat = scene->CreateObject("Mat");
    mat.SetPosition({10, 0, 0});
    mat.SetLocalScale({2, 2, 1});
    axe.SetParent(&mat, false);
    auto& sprite = axe.AddComponent<SpriteRenderer>();
    sprite.color = {1, 0.5f, 0.25f, 1};
    tween::MoveTo(axe, {14, 2, 0}, 0.2f);
    tween::FadeTo(axe, 0.25f, 0.2f);
    tween::RotateTo(axe, 90, 0.2f);
    Frames(12);
    EXPECT_EQ(axe.position(), (Vec3{14, 2, 0}));
    EXPECT_EQ(axe.localPosition(), (Vec3{2, 1, 0}));
    EXPECT_EQ(sprite.color, (Color{1, 0.5f, 0.25f, 0.25f}));
    EXPECT_EQ(axe.localRotation(), 90);
}

// Destroying the target removes the tween from the scene's runner without calling its completion.
TEST_F(EngineTween, TweensOfADestroyedTargetDieSilently) {
    bool completed = false;
    tween::ScaleTo(axe, {2, 2, 2}, 0.1f).OnComplete([&] { completed = true; });
    Frames(1);
    axe.Destroy();
    Frames(10);
    EXPECT_FALSE(completed);
    EXPECT_EQ(scene->tweens().size(), 0u);
}

// The axe has no component with a colour here. The log line comes when the tween is made, and the
// tween still completes after its 0.1 s, so code that waits for it goes on.
TEST_F(EngineTween, ColourTweenOnAnObjectWithoutColourIsReportedAndKeepsTime) {
    bool completed = false;
    tween::FadeTo(axe, 0, 0.1f).OnComplete([&] { completed = true; });
    EXPECT_TRUE(log.Contains("no sprite, image or text"));
    Frames(6);
    EXPECT_TRUE(completed);
}

TEST_F(EngineTween, ChainStepThatReturnsNothingIsSkipped) {
    std::vector<float> seen;
    // A step that returns null is passed over and the chain goes on to the next one. The cast
    // gives the lambda the return type Tween*.
    tween::Value(axe, 0, 1, 0.1f, [&](float v) { seen.push_back(v); })
        .Then([] { return static_cast<Tween*>(nullptr); })
        .Then([&] { return &tween::Value(axe, 5, 6, 0.1f, [&](float v) { seen.push_back(v); }); })
        .OnComplete([&] { seen.push_back(-1); });
    Frames(20);
    // Guards the index below, which counts back from the end.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[seen.size() - 2], 6);
    EXPECT_EQ(seen.back(), -1);
}

}  // namespace
}  // namespace engine::test
