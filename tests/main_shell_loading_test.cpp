// The loading screen over the start-up: the bar's last stretch, the milestone events handed to
// analytics, the first-load memory, and the delayed hide when the bar never gets to 100.
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Ui.h"
#include "screens/UIManager.h"
#include "shell/DataManager.h"
#include "shell/Language.h"
#include "shell/LoadingManager.h"
#include "shell/TextKeys.h"

namespace Quillmoor::Zarvok::test {
namespace {

using Plus::LoadingManager;

std::vector<std::string> MilestoneEvents(const std::string& prefix) {
    std::vector<std::string> events;
    for (int milestone : {10, 20, 25, 30, 35, 50, 60, 65, 70, 80, 85, 90, 95, 100})
        events.push_back(prefix + std::to_string(milestone));
    return events;
}

class LoadingScreen : public MainSceneTest {
protected:
    LoadingManager& loading() { return LoadingManager::Get(); }
    std::string shownPercent() { return loading().pointTxt->text(); }
};

TEST_F(LoadingScreen, TheBarEndsTheStartUpFrameAt96AndCountsOnTo100ThenHides) {
    StartGame();
    EXPECT_EQ(shownPercent(), "96%");
    EXPECT_FLOAT_EQ(loading().mainSlider->value(), 0.96f);
    EXPECT_TRUE(Shown("LoadingUI"));
    EXPECT_TRUE(UIManager::Get().blockTap());
    EXPECT_FALSE(store().HasKey("firstLoad"));

    std::vector<std::string> percents;
    ASSERT_TRUE(game().AdvanceUntil(
        [&] {
            if (percents.empty() || percents.back() != shownPercent())
                percents.push_back(shownPercent());
            return !Shown("LoadingUI");
        },
        0.3));
    EXPECT_EQ(percents, (std::vector<std::string>{"96%", "97%", "98%", "99%", "100%"}));
    EXPECT_GE(scene().time().time(), 0.2 - 1e-9);
    EXPECT_FLOAT_EQ(loading().mainSlider->value(), 1.0f);
    EXPECT_EQ(store().GetInt("firstLoad", 0), 1);
    EXPECT_FALSE(UIManager::Get().blockTap());
    EXPECT_FALSE(UIManager::Get().blockPopup());
    EXPECT_TRUE(ErrorLines().empty()) << ErrorLines().front();
}

TEST_F(LoadingScreen, FirstStartHandsFirstLoadMilestonesToAnalyticsAndLaterStartsLoadingOnes) {
    beforeFirstFrame = [&] { Plus::DataManager::Get().isReady = true; };
    StartGame();
    game().Advance(0.5);
    EXPECT_EQ(outside.analytics.EventNames(), MilestoneEvents("firstLoad"));

    outside.analytics.events.clear();
    Restart();
    EXPECT_EQ(outside.analytics.EventNames(), MilestoneEvents("loading"));
}

TEST_F(LoadingScreen, EventsAreDroppedWhileAnalyticsIsNotReady) {
    StartGame();
    EXPECT_TRUE(outside.analytics.EventNames().empty());
    EXPECT_EQ(shownPercent(), "96%");  // the start-up went on all the same
}

// A start-up cut short: the milestone after 10 is lower, so the bar stops one step past 10; the
// delayed hide still removes the screen after 3 seconds and the first load is not remembered.
// Meanwhile the dots count on every half second.
TEST_F(LoadingScreen, ABarThatNeverReaches100IsHiddenThreeSecondsAfterTheDelayedHide) {
    StartGame();
    game().Advance(3.2);  // past the start-up's own delayed hide
    store().DeleteKey("firstLoad");
    LoadingManager& screen = loading();
    screen.startPoint = screen.endPoint = screen.loadedPoint = 0;
    screen.InitLoading();
    screen.ShowLoadingByNum(10);
    screen.ShowLoadingByNum(5);
    screen.AutoHideLoading();

    std::vector<std::string> dots{screen.loadingTxt->text()};
    for (int i = 0; i < 3; ++i) {
        game().Advance(0.5);
        dots.push_back(screen.loadingTxt->text());
    }
    EXPECT_EQ(dots, (std::vector<std::string>{"Loading..", "Loading...", "Loading.", "Loading.."}));
    game().Advance(1.4);
    EXPECT_EQ(shownPercent(), "11%");
    EXPECT_TRUE(Shown("LoadingUI"));
    game().Advance(0.15);
    EXPECT_FALSE(Shown("LoadingUI"));
    EXPECT_EQ(shownPercent(), "11%");
    EXPECT_FALSE(store().HasKey("firstLoad"));
}

// The word before the dots is the language's, like every other text of the screen.
TEST_F(LoadingScreen, TheLoadingWordIsTheLanguagesOwn) {
    StartGame();
    game().Advance(3.2);
    ASSERT_TRUE(Plus::ChangeLanguage(Plus::Language::Japanese));
    const auto japanese = nlohmann::json::parse(
        std::ifstream(engine::Resources::FindDefaultRoot() / "i18n" / "ja.json"));
    const std::string word = japanese.at("TxtLoading").get<std::string>();
    ASSERT_NE(word, "Loading");
    loading().InitLoading();
    EXPECT_EQ(loading().loadingTxt->text(), word + "..");
    game().Advance(0.5);
    EXPECT_EQ(loading().loadingTxt->text(), word + "...");
}

}  // namespace
}  // namespace Quillmoor::Zarvok::test
