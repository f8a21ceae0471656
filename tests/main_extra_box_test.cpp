// The axe chest on the main screen: its button on the HUD, the fill by payouts and by video, the
// claim that drops a box (committed with the chest's new state in one flush), and the ruby
// upgrade with its limit seven levels below the best axe; the back key on either panel.
#include <memory>
#include <string>
#include <vector>

#include "CommitRecordingStore.h"
#include "main_board_support.h"
#include "main_video_support.h"
#include "platform/engine/Ui.h"
#include "platform/engine/UiLayout.h"
#include "retention/ExtraBoxManager.h"
#include "retention/MissionManager.h"
#include "screens/MainUIManager.h"
#include "shell/Popups.h"
#include "state/GameDataManager.h"
#include "state/ListText.h"

namespace Quillmoor::Zarvok::test {
namespace {

std::string Value(const Entries& entries, const std::string& key) {
    for (const auto& entry : entries)
        if (entry.key == key)
            return entry.isInt ? std::to_string(entry.intValue) : entry.stringValue;
    return "";
}

class ExtraBoxTest : public BoardTest {
protected:
    ExtraBoxManager& Box() { return ExtraBoxManager::Get(); }
    const AxeData& Row(int index) {
        return ConfigManager::Get().axeDataList.at(static_cast<std::size_t>(index));
    }
    bool ShownNow(const engine::GameObject* object) { return object->activeInHierarchy(); }
    void Open() {
        ASSERT_TRUE(game().PressOperation("MainUIManager.OpenExtraBoxUI"));
        game().Advance(0.4);  // the main panel has slid in
    }
    void Press(const std::string& operation) {
        ASSERT_TRUE(game().PressOperation(operation)) << operation;
        game().Advance(0.4);
    }
    // A chest at `level` with `have` points, nine levels unlocked, `rubies` to spend.
    static StorePreparation Chest(int level, int have, int rubies = 0) {
        return [=](engine::Preferences& store) {
            store.SetInt("expLevel", level);
            store.SetInt("expHave", have);
            store.SetInt("rubies", rubies);
        };
    }
};

TEST_F(ExtraBoxTest, AFreshGameHasAnEmptyChestAtTheFirstLevelAndNoButtonBeforeLevelNine) {
    StartOn(Board({0, 0, 0, 0}).Unlocked(8));
    EXPECT_EQ(data().expLevel, 0);
    EXPECT_EQ(data().expHave, 0);
    EXPECT_FALSE(Shown("ExtraBoxBtn"));
    EXPECT_EQ(Box().Need(), Row(0).extraExp);
    Box().UIShow();  // as the HUD's button will: an empty bar shows no fill
    game().Advance(0.4);
    EXPECT_FALSE(ShownNow(Box().progressImg));
    Box().AddExp();
    EXPECT_TRUE(ShownNow(Box().progressImg));
}

// The axes are drawn over the texts of their panel: each keeps out of the boxes a long language
// fills to the last line.
TEST_F(ExtraBoxTest, TheChestsAxesStandClearOfTheTextsAroundThem) {
    StartOn(Board({0, 0, 0, 0}).Unlocked(14), Chest(3, 37));
    const auto overlap = [this](const std::string& a, const std::string& b) {
        const engine::Rect r = engine::UiScreenRect(Object(a)), s = engine::UiScreenRect(Object(b));
        return r.x < s.x + s.width && s.x < r.x + r.width && r.y < s.y + s.height &&
               s.y < r.y + r.height;
    };
    const std::pair<const char*, const char*> apart[] = {
        {"axeImage", "ExtraBoxDetail"},     {"axeImage", "progressTxt"},
        {"axeImage01", "ExtraBoxUpDetail"}, {"axeImage02", "ExtraBoxUpDetail"},
        {"axeImage01", "upgradeWarnTxt"},   {"axeImage02", "upgradeWarnTxt"},
    };
    for (const auto& [axe, text] : apart)
        EXPECT_FALSE(overlap(axe, text)) << axe << " over " << text;
}

TEST_F(ExtraBoxTest, EveryPayoutAddsOnePointUntilFullAndTheMarkerShowsWhenFull) {
    StartOn(Board({0, 0, 0, 0}).Unlocked(9), Chest(0, 0));
    const int need = Box().Need();
    Box().AddExp();  // one payout's tick, as the main tick runs it
    const int afterOne = data().expHave;
    Box().AddExp();
    EXPECT_EQ(data().expHave, afterOne + 1);
    EXPECT_FALSE(ShownNow(MainUIManager::Get().ExtraBoxTipsImg));
    for (int i = 0; i < need + 5; ++i) Box().AddExp();
    EXPECT_EQ(data().expHave, need);  // not beyond
    EXPECT_TRUE(ShownNow(MainUIManager::Get().ExtraBoxTipsImg));
    Open();
    EXPECT_EQ(Box().progressTxt->text(), std::to_string(need) + "/" + std::to_string(need));
    EXPECT_TRUE(ShownNow(Box().RewardBtn));
    EXPECT_FALSE(ShownNow(Box().RewardVedioBtn));
}

TEST_F(ExtraBoxTest, AWatchedVideoFillsTheChestExactlyToItsNeedAndSavesIt) {
    StartOn(Board({0, 0, 0, 0}).Unlocked(9), Chest(0, 37));
    const auto video = LoadVideo(game(), outside);
    ASSERT_TRUE(video);
    Open();
    EXPECT_EQ(Box().progressTxt->text(), "37/" + std::to_string(Box().Need()));
    Press("ExtraBoxManager.ShowRewardVedio");
    EXPECT_FALSE(ShownNow(Box().RewardVedioBtn));  // while the video plays
    EXPECT_EQ(data().expHave, 37);
    WatchToTheReward(game(), *video);
    EXPECT_EQ(data().expHave, Box().Need());
    EXPECT_EQ(store().GetInt("expHave"), Box().Need());
    EXPECT_TRUE(ShownNow(Box().RewardBtn));
    EXPECT_EQ(Box().mainSlider->value(), 1);
}

TEST_F(ExtraBoxTest, AVideoClosedBeforeItsRewardFillsNothingAndOffersTheButtonAgain) {
    StartOn(Board({0, 0, 0, 0}).Unlocked(9), Chest(0, 37));
    const auto video = LoadVideo(game(), outside);
    ASSERT_TRUE(video);
    Open();
    Press("ExtraBoxManager.ShowRewardVedio");
    for (auto& handlers : video->events)
        if (handlers.fullScreenClosed) handlers.fullScreenClosed();
    game().RunFrames(1);
    EXPECT_EQ(data().expHave, 37);
    EXPECT_TRUE(ShownNow(Box().RewardVedioBtn));
}

TEST_F(ExtraBoxTest, TwoClaimsAtALevelRaiseItsNeedByTwentyAndLeaveTheOtherLevelsAlone) {
    StartOn(Board({0, 0, 0, 0}).Unlocked(9), Chest(1, 0));
    const std::vector<std::int32_t> before = data().extraBoxExpList;
    for (int claim = 0; claim < 2; ++claim) {
        SCOPED_TRACE(claim);
        Box().AddAllExp();
        game().Advance(4);  // the video reward window has gone
        Open();
        Box().GetReward();  // the tap, before the axe of the first claim pays again
        EXPECT_EQ(data().expHave, 0);
        // The box of the chest's level opens by itself on the first free mat.
        game().Advance(2);
        EXPECT_EQ(LevelOn(static_cast<std::size_t>(claim)), 2);
    }
    std::vector<std::int32_t> expected = before;
    expected[1] += 20;
    EXPECT_EQ(data().extraBoxExpList, expected);
    EXPECT_EQ(store().GetString("extraBoxExpString"), JoinList(expected));
}

TEST_F(ExtraBoxTest, ATapOnClaimDuringTheClosingSlideDropsNoSecondBox) {
    StartOn(Board({0, 0, 0, 0}).Unlocked(9), Chest(0, 0));
    Box().AddAllExp();
    game().Advance(4);
    Open();
    Box().GetReward();
    Box().GetReward();
    game().Advance(2);
    EXPECT_EQ(LevelOn(0), 1);
    EXPECT_EQ(LevelOn(1), 0);
    EXPECT_EQ(Box().Need(), Row(0).extraExp + ExtraBoxManager::kNeedGrowthPerClaim);
}

// Every state a kill can leave has the box and the chest's new state, or neither.
TEST_F(ExtraBoxTest, AClaimCommitsTheBoxWithTheEmptiedChestAndItsLongerFill) {
    std::vector<Entries> commits;
    auto recording = std::make_unique<CommitRecordingStore>(commits);
    WriteBoard(*recording, Board({3, 0, 0, 0}).Unlocked(9));
    Chest(0, 0)(*recording);
    StartGameOn(std::move(recording));
    WaitForFreeBoard();
    Box().AddAllExp();
    game().Advance(4);
    Open();
    const std::size_t before = commits.size();
    Press("ExtraBoxManager.GetReward");
    ASSERT_GT(commits.size(), before);
    game().Advance(2);  // the box opens into its axe
    game().Quit();      // before the commits go: the quit flushes too
    const std::string grown = std::to_string(Row(0).extraExp + 10) + ",";
    bool claimed = false;
    for (const Entries& commit : commits) {
        const bool given =
            Value(commit, "axeBoxString") == "0,1,0,0" || Value(commit, "axesString") == "3,1,0,0";
        const bool longer = Value(commit, "extraBoxExpString").starts_with(grown);
        EXPECT_EQ(given, longer) << "axesString " << Value(commit, "axesString")
                                 << ", axeBoxString " << Value(commit, "axeBoxString");
        if (given) {
            EXPECT_LT(std::stoi(Value(commit, "expHave")), Row(0).extraExp);
        }
        if (MissionManager::instance) {  // the missions join the scene with their window
            EXPECT_EQ(Value(commit, "missionNum4") == "1", given) << "a claim counted apart";
        }
        claimed = claimed || given;
    }
    EXPECT_TRUE(claimed);
}

struct UpgradeCase {
    int lastUnlock;
    int level;
    bool offered;  // the button on opening the overlay
};

class ExtraBoxUpgradeOffer : public ExtraBoxTest,
                             public ::testing::WithParamInterface<UpgradeCase> {};

TEST_P(ExtraBoxUpgradeOffer, OpeningOffersTheUpgradeWhileTheChestIsMoreThanSevenLevelsBehind) {
    const UpgradeCase c = GetParam();
    StartOn(Board({0, 0, 0, 0}).Unlocked(c.lastUnlock), Chest(c.level, 0, 1000));
    Open();
    EXPECT_EQ(ShownNow(Box().UpGradeBtn), c.offered);
}

INSTANTIATE_TEST_SUITE_P(Levels, ExtraBoxUpgradeOffer,
                         ::testing::Values(UpgradeCase{9, 1, true}, UpgradeCase{9, 2, false},
                                           UpgradeCase{20, 12, true}, UpgradeCase{20, 13, false}));

// Reaching the limit exactly leaves the button for one more upgrade, and only one.
TEST_F(ExtraBoxTest, UpgradesFromOneBelowTheLimitGoOnePastItThenStop) {
    StartOn(Board({0, 0, 0, 0}).Unlocked(9), Chest(1, 0, 1000));
    Open();
    for (int level : {2, 3}) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(ShownNow(Box().UpGradeBtn));
        Press("ExtraBoxManager.ShowWindow");
        EXPECT_TRUE(ShownNow(Box().UIWindow));
        EXPECT_FALSE(ShownNow(Box().UIMain));
        const int rubies = data().rubies;
        const int price = Row(level - 1).extraCost;
        EXPECT_EQ(Box().upGradeCostTxt->text(), std::to_string(price));
        Press("ExtraBoxManager.LevelUp");
        EXPECT_EQ(data().expLevel, level);
        EXPECT_EQ(data().rubies, rubies - price);
        EXPECT_FALSE(ShownNow(Box().UIWindow));
        EXPECT_TRUE(ShownNow(Box().UIMain));
        EXPECT_EQ(Box().axeImage->sprite, Row(level).AxeImg);
    }
    EXPECT_FALSE(ShownNow(Box().UpGradeBtn));
}

TEST_F(ExtraBoxTest, AnUpgradeLosesTheCollectedPointsAndCommitsThemWithTheRubies) {
    StartOn(Board({0, 0, 0, 0}).Unlocked(9), Chest(1, 0, 1000));
    const int almost = Box().Need() - 1;
    data().expHave = almost;
    Open();
    Press("ExtraBoxManager.ShowWindow");
    Press("ExtraBoxManager.LevelUp");
    EXPECT_EQ(data().expHave, 0);
    EXPECT_EQ(store().GetInt("expLevel"), 2);
    EXPECT_EQ(store().GetInt("expHave"), 0);
    EXPECT_EQ(store().GetInt("rubies"), 1000 - Row(1).extraCost);
}

TEST_F(ExtraBoxTest, TooFewRubiesForTheUpgradeChangeNothing) {
    StartOn(Board({0, 0, 0, 0}).Unlocked(9), Chest(1, 5, 1));
    Open();
    Press("ExtraBoxManager.ShowWindow");
    Press("ExtraBoxManager.LevelUp");
    EXPECT_EQ(data().expLevel, 1);
    EXPECT_EQ(data().expHave, 5);
    EXPECT_EQ(data().rubies, 1);
    EXPECT_TRUE(ShownNow(Box().UIWindow));
}

// Back leaves the upgrade panel for the main one, from the first moment of its slide on (the
// seconds it has slid), and then closes the overlay, as the panels' own controls would.
class ExtraBoxBack : public ExtraBoxTest, public ::testing::WithParamInterface<double> {};

TEST_P(ExtraBoxBack, LeavesTheUpgradePanelForTheMainOneAndThenClosesTheOverlay) {
    StartOn(Board({0, 0, 0, 0}).Unlocked(9), Chest(1, 0, 1000));
    Open();
    ASSERT_TRUE(game().PressOperation("ExtraBoxManager.ShowWindow"));
    game().Advance(GetParam());
    ASSERT_TRUE(ShownNow(Box().UIWindow));

    EXPECT_TRUE(game().Back());
    game().Advance(0.4);
    EXPECT_FALSE(ShownNow(Box().UIWindow));
    EXPECT_TRUE(ShownNow(Box().UIMain));
    EXPECT_TRUE(Popups::Get().IsOpen("ExtraBoxManager"));
    EXPECT_EQ(data().expLevel, 1);
    EXPECT_EQ(data().rubies, 1000);

    EXPECT_TRUE(game().Back());
    game().Advance(0.4);
    EXPECT_FALSE(Popups::Get().IsOpen("ExtraBoxManager"));
    EXPECT_FALSE(ShownNow(Box().UIObj));
}

INSTANTIATE_TEST_SUITE_P(Slid, ExtraBoxBack, ::testing::Values(0.05, 0.4));

// A second back (or close) while the main panel slides out neither clicks again nor starts the
// slide over: the overlay goes when the first slide ends.
TEST_F(ExtraBoxTest, ASecondCloseDuringTheClosingSlideChangesNothing) {
    StartOn(Board({0, 0, 0, 0}).Unlocked(9), Chest(1, 0));
    Open();
    game().Advance(1);
    ClearSounds();
    EXPECT_TRUE(game().Back());
    game().Advance(0.1);
    game().Back();
    EXPECT_EQ(Played(Sounds().btnFX), 1);
    game().Advance(ExtraBoxManager::kPanelSlideSeconds - 0.1 + 0.05);
    EXPECT_FALSE(Popups::Get().IsOpen("ExtraBoxManager"));
    EXPECT_FALSE(ShownNow(Box().UIObj));
}

}  // namespace
}  // namespace Quillmoor::Zarvok::test
