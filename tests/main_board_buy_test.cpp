// Buying axes: the Buy button puts level-1 axes on the first free mats at a price that grows with
// every buy; the shop's higher levels cost coins or rubies by the highest level reached; a buy
// that cannot be paid or placed changes nothing but a tip.
#include <string>

#include "board/HomeController.h"
#include "main_board_support.h"
#include "platform/engine/Ui.h"
#include "screens/MainUIManager.h"
#include "shell/TextKeys.h"
#include "shell/TipsManager.h"
#include "state/GameDataManager.h"
#include "state/TrimNumberText.h"

namespace Quillmoor::Zarvok::test {
namespace {

class BoardBuyTest : public BoardTest {
protected:
    std::string ShownTip() {
        game().RunFrames(1);
        const Plus::TipsManager& tips = Plus::TipsManager::Get();
        return tips.isShowing ? tips.messageTransform->text() : "";
    }
    void Buy(int index) { HomeController::Get().CheckAndSpawnNewAxe(index, false, {0, 0}); }
};

TEST_F(BoardBuyTest, TheBuyButtonPutsLevelOneAxesOnTheFirstFreeMats) {
    StartOn(Board({0, 3, 0, 0}));
    const double firstPrice = data().coinsPriceList[0];
    ClearSounds();
    ASSERT_TRUE(game().Press("BuyBtn"));
    ASSERT_TRUE(game().Press("BuyBtn"));

    EXPECT_EQ(LevelOn(0), 1);
    EXPECT_EQ(LevelOn(2), 1);
    EXPECT_TRUE(Mat(3).IsEmpty());
    EXPECT_DOUBLE_EQ(data().coins, 5000 - firstPrice - firstPrice * 1.6);
    EXPECT_DOUBLE_EQ(data().coinsPriceList[0], firstPrice * 1.6 * 1.6);
    EXPECT_GE(Played(Sounds().coinSpendFx), 2);
    EXPECT_EQ(MainUIManager::Get().axeCostTxt->text(), FormatF0(firstPrice * 1.6 * 1.6));
    EXPECT_EQ(data().axesString, "1,3,1,0");
    EXPECT_EQ(data().levelExp, 0);  // coin buys give no points
}

struct CurrencyCase {
    int lastUnlock;
    int index;
    bool inRubies;
};

class BoardCurrencyTest : public BoardBuyTest,
                          public ::testing::WithParamInterface<CurrencyCase> {};

TEST_P(BoardCurrencyTest, TheHighestLevelReachedDecidesTheCurrency) {
    const CurrencyCase buy = GetParam();
    StartOn(Board({0, 0, 0, 0}).Unlocked(buy.lastUnlock).Coins("1e12"),
            [](engine::Preferences& store) { store.SetInt("rubies", 1000); });
    const double coinPrice = data().coinsPriceList[buy.index];
    const int rubyPrice = data().rubiesPriceList[buy.index];
    Buy(buy.index);

    EXPECT_EQ(LevelOn(0), buy.index + 1);
    EXPECT_EQ(data().rubies, buy.inRubies ? 1000 - rubyPrice : 1000);
    EXPECT_DOUBLE_EQ(data().coins, buy.inRubies ? 1e12 : 1e12 - coinPrice);
    EXPECT_EQ(data().rubiesPriceList[buy.index], buy.inRubies ? rubyPrice * 2 : rubyPrice);
    EXPECT_DOUBLE_EQ(data().coinsPriceList[buy.index], buy.inRubies ? coinPrice : coinPrice * 1.6);
    EXPECT_EQ(data().levelExp, buy.inRubies ? 1 : 0);
    EXPECT_EQ(store().GetInt("rubies"), data().rubies);  // rubies are saved as they change
}

INSTANTIATE_TEST_SUITE_P(RubyThreshold, BoardCurrencyTest,
                         ::testing::Values(CurrencyCase{12, 9, true}, CurrencyCase{12, 8, false},
                                           CurrencyCase{13, 9, false}, CurrencyCase{13, 10, true}));

TEST_F(BoardBuyTest, ExactlyThePriceInCoinsBuysAndLeavesNothing) {
    StartOn(Board({0, 0, 0, 0}));
    data().coins = data().coinsPriceList[0];
    Buy(0);
    EXPECT_EQ(LevelOn(0), 1);
    EXPECT_EQ(data().coins, 0);
}

struct RefusalCase {
    std::vector<int> board;
    std::string coins;
    int index;
    const char* tipKey;  // null: no tip
};

class BoardRefusedBuyTest : public BoardBuyTest,
                            public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(BoardRefusedBuyTest, ABuyThatCannotBePaidOrPlacedChangesNothingButTheTip) {
    const RefusalCase refusal = GetParam();
    StartOn(Board(refusal.board).Coins(refusal.coins));
    const double coins = data().coins;
    const double price = data().coinsPriceList[refusal.index];
    const std::string axes = data().axesString;
    Buy(refusal.index);

    EXPECT_EQ(data().coins, coins);
    EXPECT_EQ(data().coinsPriceList[refusal.index], price);
    EXPECT_EQ(data().axesString, axes);
    EXPECT_EQ(ShownTip(), refusal.tipKey ? Plus::LocalizedString(refusal.tipKey) : "");
}

INSTANTIATE_TEST_SUITE_P(
    NoCoinsNoRoomNoRubies, BoardRefusedBuyTest,
    // Four mats have no sell button yet: the space tip asks for a merge only; five mats have one.
    ::testing::Values(RefusalCase{{1, 1, 1, 1}, "1e9", 0, "TipNeedMoreSpaceMerge"},
                      RefusalCase{{1, 1, 1, 1, 1}, "1e9", 0, "TipNeedMoreSpace"},
                      // Affordability is tested first: a full board short of coins asks for coins.
                      RefusalCase{{1, 1, 1, 1}, "50", 0, "TipsNeedMoreCoins"},
                      RefusalCase{{0, 0, 0, 0}, "50", 0, "TipsNeedMoreCoins"},
                      // Short of rubies: nothing at all.
                      RefusalCase{{0, 0, 0, 0}, "1e9", 20, nullptr}));

}  // namespace
}  // namespace Quillmoor::Zarvok::test
