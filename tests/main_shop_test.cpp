// The axe shop: a row per level priced in coins or rubies by the highest level reached, buys that
// arrive as closed boxes which open when the window closes, refusals that change nothing but a
// tip, locked rows that cannot be bought, and the buff offer that sells the next upgrade.
#include <string>
#include <vector>

#include "main_board_support.h"
#include "platform/engine/Tween.h"
#include "platform/engine/Ui.h"
#include "platform/engine/UiLayout.h"
#include "screens/AxeShopCells.h"
#include "screens/AxeShopManager.h"
#include "screens/MainUIManager.h"
#include "screens/ShopRowPages.h"
#include "shell/Language.h"
#include "shell/TextKeys.h"
#include "shell/TipsManager.h"
#include "state/ConfigManager.h"
#include "state/TrimNumberText.h"

namespace Quillmoor::Zarvok::test {
namespace {

// Five mats: the HUD offers the shop instead of the Buy button.
SavedBoard FiveMats(std::vector<int> axes = {1, 0, 0, 0, 0}) { return Board(std::move(axes)); }

class ShopTest : public BoardTest {
protected:
    AxeShopManager& Shop() { return AxeShopManager::Get(); }
    AxeShopCell& Row(int i) { return *Shop().AxeShopCellList.at(static_cast<std::size_t>(i)); }
    std::string Label(const std::string& name) {
        return Object(name).GetComponent<engine::Text>()->text();
    }

    void OpenShop() {
        ASSERT_TRUE(game().Press("ShopBtn"));
        game().Advance(0.4);
        ASSERT_TRUE(Shop().IsOpen());
    }
    // Turns the pages until the row shows, then taps its buy button; false when the tap is refused.
    bool PressRow(int i) {
        for (int turns = 0; !Row(i).gameObject().activeInHierarchy() && turns < 10; ++turns)
            game().Press("ShopNextBtn");
        const bool pressed = Row(i).buyBtn->GetComponent<engine::Button>()->Press();
        game().RunFrames(1);
        return pressed;
    }
    void StartAtBuff(int level, int rubies) {
        StartOn(FiveMats(), [=](engine::Preferences& store) {
            store.SetInt("shopBuffLv", level);
            store.SetInt("rubies", rubies);
        });
        OpenShop();
    }
    std::string ShownTip() {
        const Plus::TipsManager& tips = Plus::TipsManager::Get();
        return tips.isShowing ? tips.messageTransform->text() : "";
    }
};

// Which rows the shop offers and which of them cost rubies, by the highest level reached.
struct LooksCase {
    int lastUnlock;
    int lastOfferedRow;
    int firstRubyRow;  // among the offered rows; above lastOfferedRow: none
};

class ShopLooksTest : public ShopTest, public ::testing::WithParamInterface<LooksCase> {};

TEST_P(ShopLooksTest, RowsUpToTwoBelowTheBestAreOfferedInTheirCurrency) {
    const LooksCase c = GetParam();
    StartOn(FiveMats().Unlocked(c.lastUnlock));
    OpenShop();
    const auto& table = ConfigManager::Get().axeDataList;
    ASSERT_EQ(Shop().AxeShopCellList.size(), table.size() - 1);  // the top level has no row
    for (int i = 0; i + 1 < static_cast<int>(table.size()); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        AxeShopCell& row = Row(i);
        const bool offered = i <= c.lastOfferedRow;
        const bool inRubies = i >= c.firstRubyRow;
        EXPECT_EQ(row.axeLevel, i + 1);
        EXPECT_EQ(row.speedTxt->text(), std::to_string(i + 1));
        EXPECT_EQ(row.earningsTxt->text(), ShortNumberText(std::to_string(table[i].earnings)));
        EXPECT_EQ(row.AxeImage->sprite, table[i].AxeImg);
        EXPECT_EQ(row.AxeImage->color, offered ? row.color01 : row.color02);
        EXPECT_EQ(row.currency->gameObject().activeSelf(), offered);
        EXPECT_EQ(row.currency->sprite, inRubies ? row.rubySprite : row.coinSprite);
        const std::string price = inRubies ? std::to_string(data().rubiesPriceList[i])
                                           : FormatF0(data().coinsPriceList[i]);
        EXPECT_EQ(row.price->text(), offered ? ShortNumberText(price) : "");
        EXPECT_EQ(row.buyBtn->GetComponent<engine::Image>()->sprite,
                  offered ? row.greenBtn : row.lockBtn);
        EXPECT_EQ(row.buyBtn->GetComponent<engine::Button>()->interactable, offered);
        // A locked row says which highest level opens it: one more merge opens the next row. A
        // row that opens only past the last level names none: it shows its lock alone.
        EXPECT_EQ(row.lockObj->activeSelf(), !offered);
        if (!offered) {
            const bool reachable = i + 3 <= static_cast<int>(table.size());
            EXPECT_EQ(
                row.lockTxt->text(),
                reachable ? Plus::LocalizedFormat("TxtRowLocked", {std::to_string(i + 3)}) : "");
            EXPECT_EQ(row.lockTxt->gameObject().activeSelf(), reachable);
        }
    }
    const int firstLocked = c.lastOfferedRow + 1;
    if (c.lastUnlock >= 3) {
        EXPECT_EQ(Row(firstLocked).lockTxt->text(),
                  Plus::LocalizedFormat("TxtRowLocked", {std::to_string(c.lastUnlock + 1)}));
    }
    EXPECT_EQ(Label("MatCaption"), Plus::LocalizedString("TxtFreeMats"));
}

INSTANTIATE_TEST_SUITE_P(ByHighestLevel, ShopLooksTest,
                         ::testing::Values(LooksCase{1, 0, 9}, LooksCase{3, 0, 9},
                                           LooksCase{6, 3, 9}, LooksCase{12, 9, 9},
                                           LooksCase{15, 12, 12}, LooksCase{25, 22, 21},
                                           LooksCase{40, 37, 35}));

// The page the shop opens at holds the best row the player can pay for now, every time it opens.
constexpr int kRowsPerPage = 7;
struct OpeningCase {
    int lastUnlock;
    const char* coins;
    int rubies;
    int bestRow;
};

class ShopOpeningTest : public ShopTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(ShopOpeningTest, OpensOnThePageOfTheBestRowThePlayerCanBuy) {
    const OpeningCase c = GetParam();
    StartOn(FiveMats().Unlocked(c.lastUnlock).Coins(c.coins),
            [&c](engine::Preferences& store) { store.SetInt("rubies", c.rubies); });
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening == 0 ? "first opening" : "after turning back to the first page");
        OpenShop();
        EXPECT_TRUE(Row(c.bestRow).gameObject().activeInHierarchy());
        EXPECT_EQ(Object("AxeShopCellHolder").GetComponent<ShopRowPages>()->page(),
                  c.bestRow / kRowsPerPage);
        for (int page = 0; page < 10; ++page) game().Press("ShopPrevBtn");
        ASSERT_TRUE(game().Press("CloseBtn"));
        game().Advance(1);
    }
}

// Level 40: rows 0 to 34 cost coins, 35 to 37 rubies; level 15: rows 0 to 11 coins, 12 rubies.
// Level 6 with 5000 coins: the fourth row (1820 coins) is the dearest one paid for; with 1000
// coins the third (756). Nothing affordable: the highest offered row.
INSTANTIATE_TEST_SUITE_P(
    ByPurse, ShopOpeningTest,
    ::testing::Values(OpeningCase{40, "1e60", 0, 34}, OpeningCase{40, "1e60", 1000000, 37},
                      OpeningCase{40, "0", 0, 37}, OpeningCase{15, "1e60", 0, 11},
                      OpeningCase{15, "1e60", 1000, 12}, OpeningCase{6, "5000", 0, 3},
                      OpeningCase{6, "1000", 0, 2}));

TEST_F(ShopTest, ACoinBuyLeavesAClosedBoxThatOpensWhenTheShopCloses) {
    StartOn(FiveMats().Unlocked(6));
    OpenShop();
    EXPECT_TRUE(UIManager::Get().blockTap());
    EXPECT_EQ(Label("MatText"), "4");
    EXPECT_EQ(Label("ShopCoinsText"), "5.0K");
    const double price = data().coinsPriceList[2];
    ClearSounds();
    ASSERT_TRUE(PressRow(2));

    EXPECT_DOUBLE_EQ(data().coins, 5000 - price);
    EXPECT_EQ(Label("ShopCoinsText"), ShortNumberText(FormatF0(5000 - price)));
    EXPECT_DOUBLE_EQ(data().coinsPriceList[2], price * 1.6);
    EXPECT_EQ(Row(2).price->text(), ShortNumberText(FormatF0(price * 1.6)));
    EXPECT_EQ(Label("MatText"), "3");
    EXPECT_GE(Played(Sounds().coinSpendFx), 1);
    EXPECT_EQ(data().levelExp, 0);
    ASSERT_NE(Mat(1).GetBox(), nullptr);
    EXPECT_EQ(data().axeBoxString, "0,3,0,0,0");

    game().Advance(3);  // the box waits while the shop covers the board
    EXPECT_NE(Mat(1).GetBox(), nullptr);
    ASSERT_TRUE(game().Press("CloseBtn"));
    game().Advance(0.4);
    EXPECT_FALSE(Shop().IsOpen());
    EXPECT_TRUE(game().AdvanceUntil([&] { return LevelOn(1) == 3; }, 5));
}

TEST_F(ShopTest, ARubyBuyPaysRubiesDoublesThePriceAndGivesAPoint) {
    StartOn(FiveMats().Unlocked(15),
            [](engine::Preferences& store) { store.SetInt("rubies", 500); });
    OpenShop();
    const int price = data().rubiesPriceList[12];
    const double coins = data().coins;
    ASSERT_TRUE(PressRow(12));

    EXPECT_EQ(data().rubies, 500 - price);
    EXPECT_EQ(store().GetInt("rubies"), 500 - price);
    EXPECT_EQ(data().coins, coins);
    EXPECT_EQ(data().rubiesPriceList[12], price * 2);
    EXPECT_EQ(Row(12).price->text(), std::to_string(price * 2));
    EXPECT_EQ(data().levelExp, 1);
    ASSERT_NE(Mat(1).GetBox(), nullptr);
}

TEST_F(ShopTest, ALockedRowRefusesTheTapAndSellsNothing) {
    StartOn(FiveMats().Unlocked(6).Coins("1e12"));
    OpenShop();
    EXPECT_FALSE(PressRow(4));
    EXPECT_EQ(data().coins, 1e12);
    EXPECT_EQ(AxeMatsManager::Get().EmptyMatCount(), 4);
}

// A locked row's lock stands where the price would begin, beside the level that opens the row; the
// last row opens past the last level and shows its lock alone, in the middle of its button, in
// either reading direction.
TEST_F(ShopTest, ALockWithoutALevelStandsInTheMiddleOfItsButton) {
    StartOn(FiveMats().Unlocked(3));
    OpenShop();
    const int last = static_cast<int>(Shop().AxeShopCellList.size()) - 1;
    const auto middle = [](const engine::GameObject& object) {
        return engine::UiScreenRect(object).center().x;
    };
    const auto lockIcon = [this](int row) -> engine::GameObject& {
        return Row(row).lockIcon->gameObject();
    };
    for (const Plus::Language language :
         {Plus::Language::English, Plus::Language::Arabic, Plus::Language::English}) {
        SCOPED_TRACE(Plus::Locale(language).name);
        ASSERT_TRUE(Plus::ChangeLanguage(language));
        for (int turns = 0; !Row(last).gameObject().activeInHierarchy() && turns < 10; ++turns)
            game().Press("ShopNextBtn");
        game().RunFrames(1);
        ASSERT_TRUE(Row(last).lockObj->activeInHierarchy());
        ASSERT_TRUE(Row(last - 1).lockTxt->gameObject().activeInHierarchy());
        EXPECT_FALSE(Row(last).lockTxt->gameObject().activeInHierarchy());
        EXPECT_NEAR(middle(lockIcon(last)), middle(*Row(last).buyBtn), 0.5);
        const bool rightToLeft = language == Plus::Language::Arabic;
        EXPECT_EQ(middle(lockIcon(last - 1)) > middle(*Row(last - 1).buyBtn), rightToLeft);
    }
}

// The boxes are told to open when the close button is pressed, so the panel sliding out sells
// nothing.
TEST_F(ShopTest, ARowTappedWhileTheShopClosesSellsNothing) {
    StartOn(FiveMats());
    OpenShop();
    ASSERT_TRUE(game().Press("CloseBtn"));
    ASSERT_TRUE(Shop().IsOpen());
    ASSERT_TRUE(PressRow(0));
    EXPECT_EQ(data().coins, 5000);
    EXPECT_EQ(AxeMatsManager::Get().EmptyMatCount(), 4);

    game().Advance(0.4);
    OpenShop();  // a new opening sells again
    ASSERT_TRUE(PressRow(0));
    EXPECT_LT(data().coins, 5000);
}

struct RefusalCase {
    std::vector<int> axes;
    const char* coins;
    const char* tipKey;
    const char* emptyMats;
};

class ShopRefusalTest : public ShopTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ShopRefusalTest, ARefusedBuyChangesNothingButTheTip) {
    const RefusalCase c = GetParam();
    StartOn(FiveMats(c.axes).Coins(c.coins).Unlocked(6));
    OpenShop();
    const double coins = data().coins;
    const double price = data().coinsPriceList[0];
    ASSERT_TRUE(PressRow(0));

    EXPECT_EQ(ShownTip(), Plus::LocalizedString(c.tipKey));
    EXPECT_EQ(data().coins, coins);
    EXPECT_EQ(data().coinsPriceList[0], price);
    EXPECT_EQ(Label("MatText"), c.emptyMats);
    EXPECT_EQ(data().axeBoxString, "0,0,0,0,0");
    // The shop button does not pulse for more coins while the shop itself is open.
    EXPECT_EQ(engine::tween::CountOf(*MainUIManager::Get().ShopBtnImage), 0);
}

INSTANTIATE_TEST_SUITE_P(
    NoRoomOrNoCoins, ShopRefusalTest,
    ::testing::Values(RefusalCase{{1, 1, 1, 1, 1}, "1e9", "TipNeedMoreSpace", "0"},
                      RefusalCase{{1, 0, 0, 0, 0}, "10", "TipsNeedMoreCoins", "4"}));

// The buff level the shop opens at; its upgrade costs the list's entry level - 1.
class ShopBuffTest : public ShopTest, public ::testing::WithParamInterface<int> {
protected:
    // What the buff gives at `level` and at the next one, as the table of factors has them.
    std::string DetailText(int level) {
        const char* factor[] = {"",          "\u00d71", "\u00d71.1", "\u00d71.2",
                                "\u00d71.5", "\u00d72", "\u00d73"};
        if (level == 6) return Plus::LocalizedFormat("TxtShopBuffTop", {"6", factor[6]});
        return Plus::LocalizedFormat("TxtShopBuffLevel",
                                     {std::to_string(level), factor[level], factor[level + 1]});
    }
    // The offer cells that show, by index.
    std::vector<int> ShownCells() {
        std::vector<int> shown;
        for (std::size_t i = 0; i < Shop().AxeBuffList.size(); ++i)
            if (Shop().AxeBuffList[i]->gameObject().activeInHierarchy())
                shown.push_back(static_cast<int>(i));
        return shown;
    }
    std::string CellPrice(int i) {
        return Shop().AxeBuffList.at(static_cast<std::size_t>(i))->price->text();
    }
};

TEST_P(ShopBuffTest, BuyingTheOfferRaisesTheBuffByOneAndOffersTheNext) {
    const int level = GetParam();
    const int cost = kBuffLvCost[level - 1];
    StartAtBuff(level, 2000);
    EXPECT_EQ(ShownCells(), std::vector<int>{level - 1});
    EXPECT_EQ(CellPrice(level - 1), ShortNumberText(std::to_string(cost)));
    EXPECT_EQ(Label("buffText"), DetailText(level));
    ASSERT_TRUE(game().Press("BuffBtn"));

    EXPECT_EQ(data().shopBuffLv, level + 1);
    EXPECT_EQ(store().GetInt("shopBuffLv"), level + 1);
    EXPECT_EQ(data().rubies, 2000 - cost);
    EXPECT_EQ(store().GetInt("rubies"), 2000 - cost);
    EXPECT_EQ(data().levelExp, level + 1);
    EXPECT_EQ(Label("buffText"), DetailText(level + 1));
    if (level == 5) {
        EXPECT_FALSE(Shown("BuffUI"));
    } else {
        EXPECT_EQ(ShownCells(), std::vector<int>{level});
        EXPECT_EQ(CellPrice(level), ShortNumberText(std::to_string(kBuffLvCost[level])));
    }
}

TEST_P(ShopBuffTest, TooFewRubiesChangeNothing) {
    const int level = GetParam();
    const int rubies = kBuffLvCost[level - 1] - 1;
    StartAtBuff(level, rubies);
    ASSERT_TRUE(game().Press("BuffBtn"));
    EXPECT_EQ(data().shopBuffLv, level);
    EXPECT_EQ(data().rubies, rubies);
    EXPECT_EQ(data().levelExp, 0);
    EXPECT_EQ(ShownCells(), std::vector<int>{level - 1});
}

INSTANTIATE_TEST_SUITE_P(EveryUpgrade, ShopBuffTest, ::testing::Range(1, 6));

// A button passing a level without a cost, or any upgrade past the last level, buys nothing.
struct BadUpgradeCase {
    int buffLevel;
    int passedLevel;
};

TEST_F(ShopTest, AnUpgradeWithoutACostIsRefusedWithALogLine) {
    for (const BadUpgradeCase c :
         {BadUpgradeCase{1, 1}, BadUpgradeCase{1, 7}, BadUpgradeCase{6, 6}}) {
        SCOPED_TRACE(std::to_string(c.buffLevel) + " " + std::to_string(c.passedLevel));
        StartAtBuff(c.buffLevel, 5000);
        const std::size_t errors = ErrorLines().size();
        Shop().BuyBuffUpGrade(c.passedLevel);
        EXPECT_EQ(data().shopBuffLv, c.buffLevel);
        EXPECT_EQ(data().rubies, 5000);
        EXPECT_EQ(ErrorLines().size(), errors + 1);
    }
}

TEST_F(ShopTest, AtTheLastBuffLevelTheBuffAreaStaysHiddenAfterARestart) {
    StartOn(FiveMats(), [](engine::Preferences& store) { store.SetInt("shopBuffLv", 6); });
    OpenShop();
    EXPECT_FALSE(Shown("BuffUI"));
    ASSERT_TRUE(game().Press("CloseBtn"));
    Restart();
    WaitForFreeBoard();
    OpenShop();
    EXPECT_FALSE(Shown("BuffUI"));
    EXPECT_EQ(data().shopBuffLv, 6);
}

TEST_F(ShopTest, ThePageButtonsShowEveryRowOnceAndStopAtTheEnds) {
    StartOn(FiveMats());
    OpenShop();
    std::vector<int> seen(Shop().AxeShopCellList.size(), 0);
    for (int page = 0; page < 20; ++page) {
        for (std::size_t i = 0; i < seen.size(); ++i)
            if (Shop().AxeShopCellList[i]->gameObject().activeInHierarchy()) ++seen[i];
        if (Shop().AxeShopCellList.back()->gameObject().activeInHierarchy()) break;
        ASSERT_TRUE(game().Press("ShopNextBtn"));
    }
    EXPECT_EQ(seen, std::vector<int>(seen.size(), 1));
    ASSERT_TRUE(game().Press("ShopNextBtn"));  // past the last page: it stays
    EXPECT_TRUE(Shop().AxeShopCellList.back()->gameObject().activeInHierarchy());
    for (int page = 0; page < 20; ++page) game().Press("ShopPrevBtn");
    EXPECT_TRUE(Row(0).gameObject().activeInHierarchy());
}

}  // namespace
}  // namespace Quillmoor::Zarvok::test
