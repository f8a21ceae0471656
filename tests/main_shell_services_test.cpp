// The main scene talks to the outside SDKs it was built with: analytics events reach the given
// service, a failing send is swallowed with one word in the log, components take their values
// from the settings file, and a scene built without any service runs on null services.
#include <algorithm>
#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "platform/engine/Resources.h"
#include "shell/DataManager.h"
#include "shell/GameSettings.h"
#include "shell/RandomAppsManager.h"
#include "shell/TipsManager.h"

namespace Quillmoor::Zarvok::test {
namespace {

using ShellServices = MainSceneTest;

TEST_F(ShellServices, EventsGoToTheAnalyticsTheSceneWasBuiltWithAsOneParameterOfValueOne) {
    StartGame();
    Plus::DataManager::Get().isReady = true;
    Plus::DataManager::Get().DataUpload("Day3");
    ASSERT_EQ(outside.analytics.events.size(), 1u);
    EXPECT_EQ(outside.analytics.events[0], (engine::test::AnalyticsEvent{"Day3", "Day3", 1.0}));
}

// A send that fails is said with its reason, then at most once a minute while sending keeps
// failing (a full disk gives one failure for every payout), and the caller always carries on.
struct FailingSends {
    const char* name;
    int sends;
    double secondsApart;
    int lines;
};

class AnalyticsFailures : public MainSceneTest,
                          public ::testing::WithParamInterface<FailingSends> {};

TEST_P(AnalyticsFailures, AreLoggedWithTheirReasonAtMostOnceAMinute) {
    StartGame();
    Plus::DataManager::Get().isReady = true;
    outside.analytics.failSends = true;
    const double coins = data().coins;
    for (int i = 0; i < GetParam().sends; ++i) {
        data().RemoveCoins(0);  // reports "UseCoins"
        game().Advance(GetParam().secondsApart);
    }
    EXPECT_EQ(data().coins, coins);
    int lines = 0;
    for (const auto& line : ErrorLines()) {
        if (!line.starts_with("AnalyticsError")) continue;
        EXPECT_TRUE(line.starts_with("AnalyticsError: send failed")) << line;
        ++lines;
    }
    EXPECT_EQ(lines, GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Cases, AnalyticsFailures,
                         ::testing::Values(FailingSends{"One", 1, 0, 1},
                                           FailingSends{"SevenHundredInHalfAMinute", 700, 0.04, 1},
                                           FailingSends{"OneASecondForTwoAndAHalfMinutes", 150, 1,
                                                        3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellServices, ComponentsTakeTheirSettingsFromTheSettingsFile) {
    StartGame();
    engine::RecordingLog log;
    const Plus::GameSettings settings = Plus::LoadGameSettings(scene().services().resources, log);
    ASSERT_FALSE(settings.crossPromotion.appList.empty());
    EXPECT_EQ(Plus::RandomAppsManager::Get().textAsset, settings.crossPromotion.appList);
    EXPECT_TRUE(ErrorLines().empty()) << ErrorLines().front();
}

TEST_F(ShellServices, TheBuiltSceneLeavesNoRequiredReferenceUnset) {
    StartGame();
    EXPECT_EQ(scene().UnsetReferences(), std::vector<std::string>{});
}

TEST(SceneCheck, AReferenceABuilderForgotIsNamedAtStartUp) {
    const auto forgetful = [](engine::Scene& scene) {
        BuildMainScene(scene, {});
        scene.FindIncludingInactive("TipsManager")->GetComponent<Plus::TipsManager>()->TipsUI =
            nullptr;
    };
    engine::HeadlessGame game(forgetful, engine::MakeMemoryPreferences(), MainSceneOptions());
    EXPECT_EQ(
        game.log().errors(),
        std::vector<std::string>{"Scene check: TipsManager on \"TipsManager\" has no TipsUI"});
}

TEST(ShellServicesWithoutSdks, TheSceneRunsOnNullServicesThatAnswerNotAvailable) {
    engine::HeadlessGame game(MainSceneBuilder({}), engine::MakeMemoryPreferences(),
                              MainSceneOptions());
    game.RunFrames(2);
    ASSERT_NE(Plus::DataManager::instance, nullptr);
    ASSERT_NE(Plus::DataManager::Get().sdk, nullptr);
    Plus::DataManager::Get().isReady = true;
    Plus::DataManager::Get().DataUpload("UseCoins");
    EXPECT_TRUE(game.log().Contains("Analytics.LogEvent was asked for; not available"));
    // The one error: analytics stay closed, as on a device whose service cannot run.
    EXPECT_EQ(game.log().errors(),
              std::vector<std::string>{"Could not resolve all analytics dependencies: "
                                       "UnavailableOther"});
}

}  // namespace
}  // namespace Quillmoor::Zarvok::test
