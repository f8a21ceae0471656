// The attentive autoplay's choices on a board set up for them: a free mat goes to the shop's best
// buy before the full chest's axe, and to the chest only when nothing in the shop is affordable
// (else every mat freed by a sale goes to the chest and the buy it was freed for never comes).
#include <string>

#include "app/AutoplayStrategy.h"
#include "main_board_support.h"
#include "retention/ExtraBoxManager.h"

namespace Quillmoor::Zarvok::test {
namespace {

struct ChestCase {
    friend void PrintTo(const ChestCase& c, std::ostream* out) { *out << c.coins << " coins"; }
    std::string coins;
    bool chestClaimed;  // false: the coins went to the shop
};

class AttentiveChestTest : public BoardTest, public ::testing::WithParamInterface<ChestCase> {};

TEST_P(AttentiveChestTest, AFreeMatGoesToTheShopFirstAndToAFullChestOnlyWhenNothingIsAffordable) {
    const ChestCase& c = GetParam();
    // Six mats, one free; the chest full at its first level; every coin price 10^12.
    StartOn(Board({20, 16, 12, 8, 5, 0}).Unlocked(22).Coins(c.coins),
            [](engine::Preferences& store) {
                store.SetInt("expHave", 100000);
                std::string prices;
                for (int level = 1; level <= 60; ++level) prices += level > 1 ? ",1e12" : "1e12";
                store.SetString("coinsPriceString", prices);
            });
    ExtraBoxManager& chest = ExtraBoxManager::Get();
    ASSERT_TRUE(chest.IsFull());
    const int need = chest.Need();
    const auto prices = data().coinsPriceList;
    const auto player = MakeAutoplay("player", game());
    for (int move = 0; move < 12; ++move) {
        player->Act();
        game().Advance(0.25);
    }
    // A claim makes the next fill at that level longer.
    EXPECT_EQ(chest.Need() > need, c.chestClaimed);
    // A buy raises the price of the level bought.
    EXPECT_EQ(data().coinsPriceList != prices, !c.chestClaimed);
}

INSTANTIATE_TEST_SUITE_P(Coins, AttentiveChestTest,
                         ::testing::Values(ChestCase{"1e13", false}, ChestCase{"1e11", true}));

}  // namespace
}  // namespace Quillmoor::Zarvok::test
