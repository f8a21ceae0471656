// Analytics on the main scene: the service is asked whether it can run as the scene comes alive;
// an answer of "available" before the first frame opens events in time for the loading
// milestones, any other answer keeps them closed for the run, and the settings' switch asks
// nothing at all.
#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "shell/AnalyticsManager.h"
#include "shell/DataManager.h"

namespace Quillmoor::Zarvok::test {
namespace {

using engine::AnalyticsDependency;

const std::vector<std::string> kFirstMilestones = {
    "firstLoad10", "firstLoad20", "firstLoad25", "firstLoad30", "firstLoad35",
    "firstLoad50", "firstLoad60", "firstLoad65", "firstLoad70", "firstLoad80",
    "firstLoad85", "firstLoad90", "firstLoad95", "firstLoad100"};

class Analytics : public MainSceneTest {
protected:
    // Answers the scene's dependency check before the first frame.
    void AnswerBeforeFirstFrame(AnalyticsDependency status) {
        beforeFirstFrame = [this, status] {
            ASSERT_EQ(outside.analytics.dependencyChecks.size(), 1u);
            outside.analytics.dependencyChecks.back()(status);
            outside.analytics.dependencyChecks.clear();
        };
    }
};

TEST_F(Analytics, AnAvailableServiceIsOpenedInTimeForTheLoadingMilestonesOfTheFirstStart) {
    AnswerBeforeFirstFrame(AnalyticsDependency::Available);
    StartGame();
    EXPECT_EQ(outside.analytics.EventNames(), kFirstMilestones);
    EXPECT_EQ(outside.analytics.collectionEnabled, true);
    EXPECT_EQ(outside.analytics.clock, game().scene().services().clock);  // the game's own clock
    EXPECT_EQ(outside.analytics.userProperties,
              (std::vector<std::pair<std::string, std::string>>{{"sign_up_method", "Google"}}));
    EXPECT_EQ(outside.analytics.userId, game().device().UniqueIdentifier());
    EXPECT_FALSE(outside.analytics.userId.empty());
    EXPECT_TRUE(Plus::AnalyticsManager::Get().analyticsInitialized);

    game().Advance(3);  // the bar fills, which marks the first start as done
    outside.analytics.events.clear();
    Restart();  // later starts report "loading"
    ASSERT_GE(outside.analytics.events.size(), 1u);
    EXPECT_EQ(outside.analytics.events.front().name, "loading10");
    EXPECT_EQ(outside.analytics.events.back().name, "loading100");
}

TEST_F(Analytics, AnyOtherAnswerKeepsEventsClosedForTheRunWithOneErrorNamingIt) {
    AnswerBeforeFirstFrame(AnalyticsDependency::UnavailableMissing);
    StartGame();
    Plus::DataManager::Get().DataUpload("Day1");
    data().RemoveCoins(0);
    EXPECT_TRUE(outside.analytics.events.empty());
    EXPECT_FALSE(outside.analytics.collectionEnabled.has_value());
    EXPECT_EQ(ErrorLines(),
              std::vector<std::string>{
                  "Could not resolve all analytics dependencies: UnavailableMissing"});
    EXPECT_EQ(Plus::AnalyticsManager::Get().dependencyStatus,
              AnalyticsDependency::UnavailableMissing);
}

TEST_F(Analytics, EventsBeforeALateAnswerAreDroppedNotQueued) {
    StartGame();
    ASSERT_EQ(outside.analytics.dependencyChecks.size(), 1u);
    EXPECT_TRUE(outside.analytics.events.empty());  // the milestones came too early
    outside.analytics.dependencyChecks.back()(AnalyticsDependency::Available);
    EXPECT_FALSE(Plus::DataManager::Get().isReady);  // handled on the next frame, not here
    game().RunFrames(1);
    Plus::DataManager::Get().DataUpload("Day2");
    EXPECT_EQ(outside.analytics.EventNames(), std::vector<std::string>{"Day2"});
}

TEST(AnalyticsSwitch, SwitchedOffInTheSettingsNothingIsAskedAndNothingSent) {
    engine::test::FakeOutsideServices outside;
    const auto build = [&outside](engine::Scene& scene) {
        BuildMainScene(scene, outside.services());
        scene.FindIncludingInactive("AnalyticsManager")
            ->GetComponent<Plus::AnalyticsManager>()
            ->enabled = false;
    };
    engine::HeadlessGame game(build, engine::MakeMemoryPreferences(), MainSceneOptions());
    game.RunFrames(2);
    EXPECT_TRUE(outside.analytics.dependencyChecks.empty());
    EXPECT_TRUE(outside.analytics.events.empty());
    EXPECT_TRUE(game.log().Contains("Analytics are switched off in the settings"));
}

}  // namespace
}  // namespace Quillmoor::Zarvok::test
