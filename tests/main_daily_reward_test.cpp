// The daily reward in the running game: when the calendar opens at start-up, what a damaged
// stored date does, what a claim pays and reports, and that a claim is paid once.
#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "platform/engine/Ui.h"
#include "retention/DailyRewardItem.h"
#include "retention/DailyRewardManager.h"
#include "shell/DataManager.h"
#include "shell/Popups.h"

namespace Quillmoor::Zarvok::test {
namespace {

using Plus::DailyRewardManager;

class DailyRewardTest : public MainSceneTest {
protected:
    // The launch day is 5 March 2026.
    void StartWith(int guide, const std::string& lastClaim, int streak) {
        auto store = engine::MakeMemoryPreferences();
        store->SetInt("guide", guide);
        if (!lastClaim.empty()) store->SetString("dailyRewardTime", lastClaim);
        store->SetInt("dailyRewardCount", streak);
        StartGameOn(std::move(store));
        Plus::DataManager::Get().isReady = true;
        game().Advance(3);  // the loading screen has gone
    }
    bool CalendarOpen() { return Popups::Get().IsOpen("DailyRewardManager"); }
    DailyRewardManager& Calendar() { return DailyRewardManager::Get(); }
};

TEST_F(DailyRewardTest, TheCalendarOpensOnlyAfterTheTutorialAndThenChecksTheStreak) {
    StartWith(4, "3_1", 3);
    EXPECT_FALSE(CalendarOpen());
    EXPECT_EQ(data().dailyRewardCount, 3) << "the streak check waits for the tutorial too";

    StartWith(5, "3_1", 3);
    ASSERT_TRUE(CalendarOpen());
    EXPECT_EQ(data().dailyRewardCount, 0);  // 1 March to 5 March breaks the streak
    // The cells show the streak the claim pays: none covered.
    EXPECT_FALSE(Calendar().itemsList[0]->coverImg->activeSelf());
}

TEST_F(DailyRewardTest, AStartOnTheDayOfTheLastClaimKeepsTheStreakAndOffersNothing) {
    StartWith(5, "3_5", 4);
    EXPECT_FALSE(CalendarOpen());
    EXPECT_EQ(data().dailyRewardCount, 4);
}

TEST_F(DailyRewardTest, ADamagedStoredDateCountsAsNeverClaimed) {
    for (const char* stored : {"3_40", "x_5", "3", "3_5_1", "13_1", "2_30"}) {
        SCOPED_TRACE(stored);
        StartWith(5, stored, 2);
        EXPECT_TRUE(CalendarOpen());
        EXPECT_FALSE(Shown("LoadingUI"));
        for (const std::string& line : ErrorLines())
            EXPECT_EQ(line.rfind("dailyRewardTime \"", 0), 0u) << line;
        EXPECT_EQ(Calendar().lastMonth, 0);
    }
}

TEST_F(DailyRewardTest, AClaimPaysItsCellOnceReportsItAndSavesTheStreakWithTheBoost) {
    StartWith(5, "3_4", 2);
    ASSERT_TRUE(CalendarOpen());
    DailyRewardManager& calendar = Calendar();
    EXPECT_TRUE(calendar.itemsList[1]->coverImg->activeSelf());
    EXPECT_FALSE(calendar.itemsList[2]->coverImg->activeSelf());
    EXPECT_EQ(calendar.itemsList[2]->rewardTxt->text(), "180 S");
    ASSERT_TRUE(game().PressOperation("DailyRewardManager.BtnReward"));
    EXPECT_FALSE(CalendarOpen());
    EXPECT_EQ(store().GetString("dailyRewardTime"), "3_5");
    EXPECT_EQ(store().GetInt("dailyRewardCount"), 3);
    EXPECT_EQ(store().GetString("speedUpSec"), "182");
    EXPECT_EQ(store().GetInt("missionNum6"), 1);
    const auto names = outside.analytics.EventNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "Day3"), 1);

    calendar.BtnReward();  // a second tap before the window is gone
    EXPECT_EQ(store().GetInt("dailyRewardCount"), 3);
    EXPECT_EQ(store().GetInt("missionNum6"), 1);
}

}  // namespace
}  // namespace Quillmoor::Zarvok::test
