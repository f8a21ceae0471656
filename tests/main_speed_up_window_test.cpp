// The speed-boost window on the real scene: the countdown and the bar for the time left, the free
// boost a watched video pays (kept at once, counted like a paid one), and the video button that
// shows only while a video is ready. Prices and stacking are played in tests/scripts.
#include <memory>
#include <optional>
#include <string>

#include "board/HomeController.h"
#include "main_board_support.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Ui.h"
#include "screens/MainUIManager.h"
#include "screens/SpeedUpManager.h"
#include "shell/Popups.h"
#include "state/NumberText.h"

namespace Quillmoor::Zarvok::test {
namespace {

class SpeedUpWindowTest : public MainSceneTest {
protected:
    void StartWithBoost(double secondsLeft) {
        StartGame([&](engine::Preferences& store) {
            WriteBoard(store, Board({0, 0, 0, 0, 0, 0}));
            store.SetString("speedUpSec", FormatNumber(secondsLeft));
        });
        ASSERT_TRUE(game().AdvanceUntil([] { return !UIManager::Get().blockTap(); }, 10));
        ASSERT_TRUE(game().PressOperation("MainUIManager.OpenSpeedUpUI"));
        ASSERT_TRUE(Popups::Get().IsOpen("SpeedUpManager"));
    }
    SpeedUpManager& Window() { return SpeedUpManager::Get(); }
    float FillAlpha() { return Window().progressImg->GetComponent<engine::Image>()->color.a; }
};

TEST_F(SpeedUpWindowTest, TheBarIsFullFromTenMinutesAndTheTextShowsMinutesAndSeconds) {
    struct Case {
        double left;
        const char* text;  // hours are not shown
        float bar;
        float fillAlpha;
    };
    // A frame of the press has passed: 720.5 s shows as 12:00.
    const Case cases[] = {
        {720.5, "12:00", 1, 1},
        {300.5, "05:00", 0.5f, 1},
        {3665.5, "01:05", 1, 1},
        {0, "00:00", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        StartWithBoost(c.left);
        EXPECT_EQ(Window().timerText->text(), c.text);
        EXPECT_NEAR(Window().timeSlider->value(), c.bar, 0.002);
        EXPECT_EQ(FillAlpha(), c.fillAlpha);
        EXPECT_EQ(MainUIManager::Get().SpeedBtnTimeText->gameObject().activeSelf(), c.left > 0);
    }
}

TEST_F(SpeedUpWindowTest, AFreeBoostAddsTwoMinutesKeptAtOnceAndCountsAsABoost) {
    StartWithBoost(60);
    const int exp = data().levelExp;
    const double before = data().speedUpTime - game().clock().Now();
    Window().FreeSpeedUp();
    const double left = data().speedUpTime - game().clock().Now();
    EXPECT_NEAR(left, before + SpeedUpManager::kBoostSeconds, 1e-4);
    EXPECT_NEAR(*ParseDouble(store().GetString("speedUpSec")), left, 1e-4);
    EXPECT_EQ(data().levelExp, exp + 1);
}

TEST_F(SpeedUpWindowTest, TheVideoButtonShowsWhileAVideoIsReadyAndAWatchedOneAddsTwoMinutes) {
    StartWithBoost(0);
    EXPECT_FALSE(Window().RADBtn->activeSelf());  // the adverts have not started
    EXPECT_TRUE(Window().rubyBtn->activeInHierarchy());

    outside.adverts.initializations.at(0)();
    game().RunFrames(1);
    auto ad = std::make_shared<engine::test::FakeRewardedAd>();
    outside.adverts.loads.at(0).answer(ad, std::nullopt);
    game().RunFrames(1);
    ASSERT_TRUE(game().PressOperation("SpeedUpManager.UIHide"));
    ASSERT_TRUE(game().AdvanceUntil([] { return !UIManager::Get().blockTap(); }, 2));
    ASSERT_TRUE(game().PressOperation("MainUIManager.OpenSpeedUpUI"));
    ASSERT_TRUE(Window().RADBtn->activeSelf());

    ASSERT_TRUE(game().PressOperation("SpeedUpManager.FreeBtn"));
    EXPECT_FALSE(Window().RADBtn->activeSelf());  // until the next look at the videos
    ASSERT_EQ(ad->shows, 1);
    ad->earnedReward();
    game().RunFrames(1);
    EXPECT_NEAR(data().speedUpTime - game().clock().Now(), SpeedUpManager::kBoostSeconds, 0.1);
}

}  // namespace
}  // namespace Quillmoor::Zarvok::test
