// The two windows of the player level on the main screen. The gift window opens on a level-up as
// soon as no other window covers the screen, reveals the level and then the gift, and pays on
// claim (one mat at most, rubies, coins) with a full save. The info window shows the level, the
// highest axe, the earning speed, the boost badge and all coins ever earned.
#include <string>

#include "board/GameObjectManager.h"
#include "main_board_support.h"
#include "platform/engine/Ui.h"
#include "platform/engine/UiLayout.h"
#include "screens/LevelUpBonus.h"
#include "screens/MainUIManager.h"
#include "screens/PlayerInfo.h"
#include "screens/PlayerLevel.h"
#include "state/GameDataManager.h"
#include "state/NumberText.h"
#include "state/TrimNumberText.h"

namespace Quillmoor::Zarvok::test {
namespace {

constexpr double kFrame = 1.0 / 60;

class LevelWindowsTest : public BoardTest {
public:
    // Windows that cover the screen, each opened as a player would.
    void OpenPlayerInfo() { ASSERT_TRUE(game().Press("PlayerInfoBtn")); }
    void OpenUnlockWindowByMerging() {
        ASSERT_TRUE(DragAxe(0, 1));
        game().Advance(1);  // its close button comes at the end of its show
    }

protected:
    LevelUpBonus& Gift() { return LevelUpBonus::Get(); }
    bool GiftOpen() { return Gift().UIObj->activeSelf(); }
    bool ShownNow(const engine::GameObject* object) { return object->activeSelf(); }
    double Now() { return scene().time().time(); }
    double SavedCoins() { return ParseDouble(store().GetString("coins")).value_or(-1); }

    // From a new player on an empty board of four mats: ten points reach level 2.
    void LevelUpToTwo(const StorePreparation& more = {}) {
        StartOn(Board({0, 0, 0, 0}), more);
        PlayerLevel::Get().UpdateProgress(10);
    }
    void WaitForClaimButton() {
        ASSERT_TRUE(game().AdvanceUntil([this] { return ShownNow(Gift().closeBtn); }, 1));
    }
};

// The level-7 gift has rubies and coins but no mat: its two lines stand centred, not where the
// lines of a three-part gift would.
TEST_F(LevelWindowsTest, GiftLinesWithoutAMatStayCentred) {
    StartOn(Board({0, 0, 0, 0}), [](engine::Preferences& store) {
        store.SetInt("playerLevel", 6);
        store.SetInt("levelTargetExp", 320);
    });
    PlayerLevel::Get().UpdateProgress(320);
    ASSERT_EQ(data().playerLevel, 7);
    WaitForClaimButton();
    game().RunFrames(1);
    LevelUpBonus& gift = Gift();
    ASSERT_FALSE(ShownNow(gift.matsItem));
    ASSERT_TRUE(ShownNow(gift.rubiesItem));
    ASSERT_TRUE(ShownNow(gift.coinsItem));
    const float centre = engine::UiScreenRect(*gift.frameObj).center().x;
    const float rubies = engine::UiScreenRect(*gift.rubiesItem).center().x - centre;
    const float coins = engine::UiScreenRect(*gift.coinsItem).center().x - centre;
    EXPECT_LT(rubies, 0);
    EXPECT_NEAR(rubies + coins, 0, 1e-3);
}

TEST_F(LevelWindowsTest, TheLevelPopsInThenTheGiftLinesAndTheClaimButtonAppear) {
    StartOn(Board({0, 0, 0, 0}));
    ClearSounds();
    PlayerLevel::Get().UpdateProgress(12);
    EXPECT_EQ(data().playerLevel, 2);
    EXPECT_EQ(data().levelExp, 2);
    EXPECT_EQ(data().levelTargetExp, 20);

    LevelUpBonus& gift = Gift();
    ASSERT_TRUE(GiftOpen());  // no other window: the gift opens at once
    EXPECT_EQ(gift.levelTxt->text(), "2");
    EXPECT_EQ(gift.rubiesTxt->text(), "10");
    EXPECT_EQ(gift.coinsTxt->text(), "1.0K");
    EXPECT_TRUE(UIManager::Get().blockTap());
    EXPECT_FALSE(UIManager::Get().blockPopup());  // a later gift may take its place

    game().Advance(0.05);  // the level grows towards twice its size
    EXPECT_GT(gift.levelImg->localScale().x, 0);
    EXPECT_EQ(Played(Sounds().levelUpFx), 0);
    EXPECT_FALSE(ShownNow(gift.lineImg));
    EXPECT_EQ(gift.titleImg->localScale().x, 0);
    game().Advance(0.1);  // 0.15 s: settling, with the sound, the glow and the widening line
    EXPECT_EQ(Played(Sounds().levelUpFx), 1);
    EXPECT_TRUE(ShownNow(gift.lightImg));
    EXPECT_TRUE(ShownNow(gift.lineImg));
    EXPECT_GT(gift.titleImg->localScale().x, 0);
    EXPECT_FALSE(ShownNow(gift.closeBtn));
    EXPECT_FALSE(ShownNow(gift.coinsItem));
    game().Advance(0.3);  // 0.45 s
    for (const engine::GameObject* shown :
         {gift.closeBtn, gift.matsItem, gift.rubiesItem, gift.coinsItem})
        EXPECT_TRUE(ShownNow(shown));
    EXPECT_EQ(gift.levelImg->localScale().x, 1);
    EXPECT_EQ(gift.titleImg->localScale().x, 1);
    EXPECT_EQ(gift.lineImg->localScale().x, 1);
}

struct ClaimCase {
    const char* name;
    BonusData gift;
    int matsAdded;
};

class GiftClaimTest : public LevelWindowsTest, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(GiftClaimTest, ClaimingPaysTheGiftOnDisplayAndSavesEverything) {
    const BonusData gift = GetParam().gift;
    StartOn(Board({0, 0, 0, 0}), [](engine::Preferences& store) { store.SetInt("rubies", 3); });
    ConfigManager::Get().LevelUpBonusList.at(0) = gift;
    const double coinsBefore = data().coins;
    const double totalBefore = data().total_coins;
    PlayerLevel::Get().UpdateProgress(10);
    WaitForClaimButton();
    EXPECT_EQ(ShownNow(Gift().matsItem), gift.mats != 0);
    EXPECT_EQ(ShownNow(Gift().rubiesItem), gift.rubies != 0);
    EXPECT_EQ(ShownNow(Gift().coinsItem), gift.coins != 0);

    ASSERT_TRUE(game().Press("ClaimBtn"));
    const int mats = 4 + GetParam().matsAdded;
    EXPECT_FALSE(GiftOpen());
    EXPECT_FALSE(UIManager::Get().blockTap());
    EXPECT_EQ(data().matCount, mats);
    EXPECT_EQ(AxeMatsManager::Get().axeMatsList.size(), static_cast<std::size_t>(mats));
    EXPECT_EQ(data().rubies, 3 + gift.rubies);
    EXPECT_DOUBLE_EQ(data().coins, coinsBefore + gift.coins);
    EXPECT_DOUBLE_EQ(data().total_coins, totalBefore + gift.coins);
    // Saved in full: the mat count, the rubies, the coins and a board list for every mat.
    EXPECT_EQ(store().GetInt("matCount"), mats);
    EXPECT_EQ(store().GetInt("rubies"), 3 + gift.rubies);
    EXPECT_DOUBLE_EQ(SavedCoins(), coinsBefore + gift.coins);
    EXPECT_EQ(store().GetString("axesString"), ListText(std::vector<int>(mats, 0)));
}

INSTANTIATE_TEST_SUITE_P(Gifts, GiftClaimTest,
                         ::testing::Values(ClaimCase{"ThreeMatsGiveOne", {3, 0, 0}, 1},
                                           ClaimCase{"RubiesOnly", {0, 7, 0}, 0},
                                           ClaimCase{"CoinsOnly", {0, 0, 500}, 0},
                                           ClaimCase{"TheWholeFirstGift", {1, 10, 1000}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelWindowsTest, ALaterLevelUpReplacesTheGiftOnDisplayAndOnlyThatOneIsPaid) {
    LevelUpToTwo();
    WaitForClaimButton();
    const double coinsBefore = data().coins;
    PlayerLevel::Get().UpdateProgress(20);
    ASSERT_EQ(data().playerLevel, 3);
    EXPECT_EQ(Gift().levelTxt->text(), "3");
    EXPECT_EQ(Gift().coinsTxt->text(), "2.0K");
    EXPECT_FALSE(ShownNow(Gift().closeBtn));  // its show starts again
    WaitForClaimButton();
    ASSERT_TRUE(game().Press("ClaimBtn"));
    EXPECT_DOUBLE_EQ(data().coins, coinsBefore + 2000);
    EXPECT_EQ(data().rubies, 12);  // the gift of level 3 alone
    EXPECT_EQ(data().matCount, 5);
}

TEST_F(LevelWindowsTest, ARestartAfterTheClaimKeepsTheLevelAndTheMatAndOpensNoGift) {
    LevelUpToTwo();
    WaitForClaimButton();
    ASSERT_TRUE(game().Press("ClaimBtn"));

    Restart();
    WaitForFreeBoard();
    EXPECT_EQ(data().playerLevel, 2);
    EXPECT_EQ(data().levelTargetExp, 20);
    EXPECT_EQ(data().matCount, 5);
    EXPECT_EQ(AxeMatsManager::Get().axeMatsList.size(), 5u);
    EXPECT_FALSE(GiftOpen());
}

TEST_F(LevelWindowsTest, AGiftNotClaimedBeforeTheGameEndsIsOfferedAgainOnTheNextStart) {
    LevelUpToTwo();
    WaitForClaimButton();
    Restart();  // quitting with the gift window open

    ASSERT_TRUE(game().AdvanceUntil([this] { return ShownNow(Gift().closeBtn); }, 10));
    EXPECT_EQ(Gift().levelTxt->text(), "2");
    ASSERT_TRUE(game().Press("ClaimBtn"));
    EXPECT_EQ(data().matCount, 5);
    EXPECT_EQ(store().GetInt(LevelUpBonus::kClaimedKey), 2);
}

TEST_F(LevelWindowsTest, ASaveFromBeforeTheClaimRecordOwesNoGift) {
    StartOn(Board({0, 0, 0, 0}), [](engine::Preferences& store) {
        store.SetInt("playerLevel", 6);
        store.SetInt("levelTargetExp", 320);
    });
    game().Advance(2);
    EXPECT_FALSE(GiftOpen());
    EXPECT_EQ(store().GetInt(LevelUpBonus::kClaimedKey), 6);
}

// A window that covers the screen while the level rises: how to open it and how to close it.
struct CoveringWindow {
    const char* name;
    void (LevelWindowsTest::*open)();
    const char* closeButton;
};

class GiftWaitTest : public LevelWindowsTest,
                     public ::testing::WithParamInterface<CoveringWindow> {};

TEST_P(GiftWaitTest, TheGiftWaitsForTheOpenWindowAndFollowsOnTheNextFrame) {
    StartOn(Board({2, 2, 0, 0}).Unlocked(2));
    (this->*GetParam().open)();
    ASSERT_TRUE(UIManager::Get().blockPopup());
    PlayerLevel::Get().UpdateProgress(10);
    ASSERT_EQ(data().playerLevel, 2);
    game().Advance(3);
    EXPECT_FALSE(GiftOpen());

    ASSERT_TRUE(game().Press(GetParam().closeButton));
    ASSERT_TRUE(game().AdvanceUntil([] { return !UIManager::Get().blockPopup(); }, 2));
    const double closedAt = Now();
    ASSERT_TRUE(game().AdvanceUntil([this] { return GiftOpen(); }, 1));
    EXPECT_LE(Now() - closedAt, 1.5 * kFrame);
    EXPECT_EQ(Gift().levelTxt->text(), "2");
}

INSTANTIATE_TEST_SUITE_P(
    Windows, GiftWaitTest,
    ::testing::Values(CoveringWindow{"PlayerInfo", &LevelWindowsTest::OpenPlayerInfo, "CloseBtn"},
                      CoveringWindow{"UnlockWindow", &LevelWindowsTest::OpenUnlockWindowByMerging,
                                     "CloseBtn"}),
    [](const auto& info) { return std::string(info.param.name); });

struct InfoCase {
    const char* name;
    int playerLevel;
    int lastUnlock;
    const char* totalCoins;
    bool boosted;
    const char* levelText;
    int axeIndex;  // of the picture shown; -1: the table's last
    const char* totalText;
};

class PlayerInfoTest : public LevelWindowsTest, public ::testing::WithParamInterface<InfoCase> {};

TEST_P(PlayerInfoTest, OpeningFillsEveryLabelAndCloseSlidesTheWindowAway) {
    const InfoCase& c = GetParam();
    StartOn(Board({1, 0, 0, 0}).Unlocked(c.lastUnlock), [&c](engine::Preferences& store) {
        store.SetInt("playerLevel", c.playerLevel);
        store.SetString("total_coins", c.totalCoins);
    });
    if (c.boosted) data().speedUpTime = data().GetCurrentTime() + 60;
    ASSERT_TRUE(game().Press("PlayerInfoBtn"));

    PlayerInfo& info = PlayerInfo::Get();
    EXPECT_TRUE(UIManager::Get().blockTap());
    EXPECT_EQ(info.levelTxt->text(), c.levelText);
    EXPECT_EQ(info.totalEarningTxt->text(), ShortNumberText(c.totalText));
    const int axeIndex = c.axeIndex >= 0 ? c.axeIndex : LevelCount() - 1;
    EXPECT_EQ(info.unlockedAxe->sprite, GameObjectManager::Get().GetSprite(
                                            ConfigManager::Get().axeDataList.at(axeIndex).AxeImg));
    EXPECT_FALSE(info.earningPerSecondTxt->text().empty());
    EXPECT_EQ(info.earningPerSecondTxt->text(), MainUIManager::Get().earningPerSecTxt->text());
    EXPECT_EQ(ShownNow(info.x2), c.boosted);

    ASSERT_TRUE(game().Press("CloseBtn"));
    EXPECT_TRUE(game().AdvanceUntil([] { return !UIManager::Get().blockTap(); }, 1));
}

INSTANTIATE_TEST_SUITE_P(
    Saves, PlayerInfoTest,
    // A half goes to the even neighbour: 12344.5 shows 12344, 7.5 shows 8.
    ::testing::Values(InfoCase{"Level7Boosted", 7, 5, "12344.5", true, "Lv.7", 4, "12344"},
                      InfoCase{"NewPlayer", 1, 1, "7.5", false, "Lv.1", 0, "8"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Quillmoor::Zarvok::test
