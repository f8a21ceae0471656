// The stand-in advertising network of the headless game and its house video: loads answer after a
// moment, a shown video plays in the full-window clip with its countdown, pays when it runs to its
// end and nothing when closed early, and the next video is there for the next button.
#include <algorithm>
#include <string>

#include "MainSceneFixture.h"
#include "app/StandInScene.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessGame.h"
#include "platform/engine/Ui.h"
#include "platform/services/standin/StandInAdverts.h"
#include "platform/services/standin/StandInConsent.h"
#include "screens/GetVideoRewardAnime.h"
#include "screens/HouseVideo.h"
#include "shell/ADManager.h"
#include "shell/GameSettings.h"
#include "shell/Popups.h"
#include "shell/TipsManager.h"

namespace Quillmoor::Zarvok::test {
namespace {

using Plus::ADManager;
using Plus::HouseVideo;

class HouseVideos : public ::testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<engine::HeadlessGame>(StandInSceneBuilder(StandIns::Headless),
                                                      engine::MakeMemoryPreferences(),
                                                      MainSceneOptions());
        game->Advance(2.5);  // adverts started, consent answered, a video loaded
    }
    bool Open(const char* windowClass) { return Popups::Get().IsOpen(windowClass); }
    std::string Countdown() { return HouseVideo::Get().countdownTxt->text(); }
    int rubies() { return GameDataManager::Get().rubies; }

    std::unique_ptr<engine::HeadlessGame> game;
};

TEST_F(HouseVideos, AClipRunToItsEndPaysOnceAndTheNextVideoIsReadyForTheNextButton) {
    ASSERT_TRUE(ADManager::Get().isRADReady());
    ADManager::Get().PlayMode1Video();
    ASSERT_TRUE(Open("HouseVideo"));
    EXPECT_EQ(Countdown(), "5");
    game->Advance(2.2);
    EXPECT_EQ(Countdown(), "3");
    EXPECT_EQ(rubies(), 0);
    game->Advance(3);
    EXPECT_FALSE(Open("HouseVideo"));
    EXPECT_EQ(rubies(), GetVideoRewardAnime::kFreeRubies);
    game->Advance(2);
    EXPECT_TRUE(ADManager::Get().isRADReady()) << game->log().infos().back();
    ADManager::Get().PlayMode1Video();
    EXPECT_TRUE(Open("HouseVideo"));
}

TEST_F(HouseVideos, ClosingEarlyByTheButtonTheBackKeyOrTheScriptPaysNothing) {
    const std::function<void()> closers[] = {
        [&] { EXPECT_TRUE(game->PressOperation("HouseVideo.BtnClose")); },
        [&] { EXPECT_TRUE(game->Back()); },
        [&] { EXPECT_TRUE(engine::StandInAdverts::Get().AbortShowing()); },
    };
    for (const auto& close : closers) {
        game->Advance(2);
        ASSERT_TRUE(ADManager::Get().isRADReady());
        ADManager::Get().PlayMode1Video();
        ASSERT_TRUE(Open("HouseVideo"));
        game->Advance(1);
        close();
        game->Advance(6);
        EXPECT_FALSE(Open("HouseVideo"));
        EXPECT_FALSE(Open("GetVideoRewardAnime"));
        EXPECT_EQ(rubies(), 0);
    }
}

// The desktop's stand-ins: the units and timings of the settings file, and the consent window.
TEST(DesktopStandIns, TheFirstUnitNeverFillsSoTheRetryBringsAVideoAndTheFormAsksThePlayer) {
    engine::HeadlessGame game(StandInSceneBuilder(StandIns::Desktop),
                              engine::MakeMemoryPreferences(), MainSceneOptions());
    game.RunFrames(1);
    engine::RecordingLog log;
    const auto settings = Plus::LoadGameSettings(game.scene().services().resources, log);
    ASSERT_FALSE(settings.houseVideo.filledUnits.empty());
    ASSERT_EQ(
        std::ranges::count(settings.houseVideo.filledUnits, settings.rewardedVideo.adUnitIdHigh),
        0);
    game.Advance(settings.houseVideo.loadSeconds + 0.1);
    EXPECT_FALSE(ADManager::Get().isRADReady());
    EXPECT_TRUE(game.log().Contains("Rewarded ad failed to load an ad with error : no fill"));
    game.Advance(3);  // the retry, from the middle unit
    EXPECT_TRUE(ADManager::Get().isRADReady());

    ASSERT_TRUE(Popups::Get().IsOpen("ConsentWindow"));
    EXPECT_FALSE(game.Back()) << "the form wants an answer";
    ASSERT_TRUE(game.PressOperation("ConsentWindow.BtnAgree"));
    game.RunFrames(2);
    EXPECT_EQ(game.prefs().GetInt(engine::StandInConsent::kAnswerKey, -1), 1);
    ASSERT_FALSE(engine::StandInConsent::Get().flagsPassed().empty());
    EXPECT_TRUE(engine::StandInConsent::Get().flagsPassed().back().hasUserConsent);
    game.Advance(1);
    EXPECT_FALSE(Popups::Get().IsOpen("ConsentWindow"));
}

// The privacy options stand for the consent service's own form, which shows over the app: pressed
// in the settings, the form opens at once, over the settings, and answering it leaves them open.
TEST(DesktopStandIns, PrivacyOptionsOpenTheFormAtOnceOverTheSettings) {
    engine::HeadlessGame game(StandInSceneBuilder(StandIns::Desktop),
                              engine::MakeMemoryPreferences(), MainSceneOptions());
    game.RunFrames(1);
    game.Advance(3);
    ASSERT_TRUE(Popups::Get().IsOpen("ConsentWindow"));
    ASSERT_TRUE(game.PressOperation("ConsentWindow.BtnAgree"));
    game.Advance(1);
    ASSERT_FALSE(Popups::Get().IsOpen("ConsentWindow"));

    ASSERT_TRUE(game.PressOperation("MainUIManager.OpenSettingUI"));
    game.Advance(1);
    ASSERT_TRUE(Popups::Get().IsOpen("SettingManager"));
    ASSERT_TRUE(game.PressOperation("SettingManager.OpenUmp"));
    game.Advance(1);
    EXPECT_TRUE(Popups::Get().IsOpen("ConsentWindow"));
    EXPECT_TRUE(Popups::Get().IsOpen("SettingManager"));
    ASSERT_TRUE(game.PressOperation("ConsentWindow.BtnDisagree"));
    game.Advance(1);
    EXPECT_FALSE(Popups::Get().IsOpen("ConsentWindow"));
    EXPECT_TRUE(Popups::Get().IsOpen("SettingManager"));
    EXPECT_EQ(game.prefs().GetInt(engine::StandInConsent::kAnswerKey, -1), 0);
}

// "Rate now" opens the store page; on a machine where no browser takes it, the player is told and
// the rating is not stored as done.
TEST(DesktopStandIns, RateNowWithoutABrowserSaysSoAndIsNotCountedAsDone) {
    for (const bool browser : {true, false}) {
        SCOPED_TRACE(browser ? "a browser" : "no browser");
        auto prefs = engine::MakeMemoryPreferences();
        prefs->SetInt("lastUnlock", 10);
        prefs->SetString("axesString", "1,0,0,0");
        engine::HeadlessGame game(StandInSceneBuilder(StandIns::Desktop), std::move(prefs),
                                  MainSceneOptions());
        game.device().SetBrowserAvailable(browser);
        game.RunFrames(1);
        game.Advance(3);
        if (Popups::Get().IsOpen("ConsentWindow")) {
            ASSERT_TRUE(game.PressOperation("ConsentWindow.BtnAgree"));
        }
        game.Advance(2);
        ASSERT_TRUE(game.PressOperation("RateUsManger.BtnAuto"));
        game.Advance(1);
        EXPECT_EQ(game.prefs().GetInt("InAppRate", -1), browser ? 1 : -1);
        const engine::Text* tip = Plus::TipsManager::Get().messageTransform;
        const bool told =
            tip->gameObject().activeInHierarchy() && tip->text() == "Could not open the browser";
        EXPECT_EQ(told, !browser);
    }
}

}  // namespace
}  // namespace Quillmoor::Zarvok::test
