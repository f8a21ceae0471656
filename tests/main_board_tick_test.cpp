// The earning cycle and the main tick: every axe pays its earnings every 0.71 s with a "+coins"
// popup over it, and every payout runs one main tick, whose periodic save starts after
// matCount x 30 payouts and from then on saves at every payout, or at most once in the least time
// between its commits that the settings give.
#include <optional>
#include <string>
#include <vector>

#include "board/AddCoinsAni.h"
#include "board/HomeController.h"
#include "main_board_support.h"
#include "platform/engine/Ui.h"
#include "state/NumberText.h"

namespace Quillmoor::Zarvok::test {
namespace {

constexpr double kCycleSeconds = 0.71;

using BoardTickTest = BoardTest;

double Earnings(int level) { return ConfigManager::Get().axeDataList.at(level - 1).earnings; }

// The "+amount" popups on display.
std::vector<const AddCoinsAni*> ShownPopups(const engine::GameObject& home) {
    std::vector<AddCoinsAni*> popups;
    home.GetComponentsInChildren(popups);
    return {popups.begin(), popups.end()};
}

TEST_F(BoardTickTest, EveryAxePaysItsEarningsEveryCycleUnderAPopup) {
    StartOn(Board({1, 3, 0, 0}));
    ASSERT_TRUE(game().AdvanceUntil([&] { return data().coins > 5000; }, kCycleSeconds + 0.1));
    const double perCycle = Earnings(1) + Earnings(3);
    EXPECT_EQ(data().coins, 5000 + perCycle);  // both axes came with the board and pay together

    const auto popups = ShownPopups(HomeController::Get().gameObject());
    ASSERT_EQ(popups.size(), 2u);
    for (const AddCoinsAni* popup : popups) {
        const std::string text = popup->coinsText->text();
        const bool overFirst =
            engine::DistanceXY(popup->gameObject().position(), MatPosition(0)) < 1e-4f;
        const bool overSecond =
            engine::DistanceXY(popup->gameObject().position(), MatPosition(1)) < 1e-4f;
        EXPECT_TRUE(overFirst || overSecond);
        EXPECT_EQ(text, "+" + std::to_string(static_cast<long long>(Earnings(overFirst ? 1 : 3))));
    }
    game().Advance(0.3);  // a popup lives 0.25 s
    EXPECT_TRUE(ShownPopups(HomeController::Get().gameObject()).empty());

    const double coins = data().coins;
    game().Advance(10 * kCycleSeconds - 0.3 + 0.2);
    EXPECT_EQ(data().coins, coins + 10 * perCycle);
    EXPECT_EQ(data().total_coins, data().coins - 5000);
}

TEST_F(BoardTickTest, BetweenPayoutsAnAxeRestsThenPulses) {
    StartOn(Board({2, 0, 0, 0}));
    ASSERT_TRUE(game().AdvanceUntil([&] { return data().coins > 5000; }, kCycleSeconds + 0.1));
    const engine::GameObject& axe = AxeOn(0)->gameObject();
    game().Advance(0.3);
    EXPECT_FLOAT_EQ(axe.localScale().x, 0.8f);  // resting
    game().Advance(0.28);                       // 0.58 s: growing towards 0.85
    EXPECT_GT(axe.localScale().x, 0.8f);
    EXPECT_LT(axe.localScale().x, 0.85f);
    EXPECT_EQ(axe.localScale().x, axe.localScale().y);
}

// A full save writes the time it ran.
std::optional<std::string> SavedAt(engine::Preferences& store) {
    if (!store.HasKey("leavingTime")) return std::nullopt;
    return store.GetString("leavingTime");
}

// With four mats the periodic save starts at the 121st payout. From then on every payout saves,
// or, with a least time between its commits, a payout within that time of the last save waits
// for a later one (one axe pays every 0.71 s).
struct PeriodicSaveCase {
    double secondsBetween;
    std::vector<bool> savedFrom121;  // payouts 121, 122, ...
};

class PeriodicSaveTest : public BoardTest,
                         public ::testing::WithParamInterface<PeriodicSaveCase> {};

TEST_P(PeriodicSaveTest, The121stPayoutSavesThenAtMostOnceInTheLeastTime) {
    const PeriodicSaveCase& c = GetParam();
    StartOn(Board({1, 0, 0, 0}));
    HomeController::Get().periodicSaveSeconds = c.secondsBetween;
    const auto before = SavedAt(store());
    double coins = data().coins;
    auto nextPayout = [&] {
        const bool paid =
            game().AdvanceUntil([&] { return data().coins > coins; }, kCycleSeconds + 0.1);
        coins = data().coins;
        return paid;
    };
    for (int payout = 1; payout <= 120; ++payout) {
        ASSERT_TRUE(nextPayout()) << payout;
        ASSERT_EQ(SavedAt(store()), before) << "saved at payout " << payout;
    }
    for (std::size_t i = 0; i < c.savedFrom121.size(); ++i) {
        const auto last = SavedAt(store());
        ASSERT_TRUE(nextPayout()) << 121 + i;
        const bool saved = SavedAt(store()) == FormatNumber(game().clock().Now());
        EXPECT_EQ(saved, c.savedFrom121[i]) << "payout " << 121 + i;
        if (!c.savedFrom121[i]) {
            EXPECT_EQ(SavedAt(store()), last) << "payout " << 121 + i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(LeastTimes, PeriodicSaveTest,
                         ::testing::Values(PeriodicSaveCase{0, {true, true, true, true}},
                                           PeriodicSaveCase{1, {true, false, true, false}},
                                           PeriodicSaveCase{2, {true, false, false, true}}));

// A payout the periodic save let pass is not lost on quitting: the quit saves everything.
TEST_F(BoardTickTest, QuittingRightAfterAPayoutThatDidNotSaveKeepsItsCoins) {
    StartOn(Board({1, 0, 0, 0}));
    HomeController::Get().periodicSaveSeconds = 60;
    double coins = data().coins;
    for (int payout = 1; payout <= 123; ++payout) {
        ASSERT_TRUE(game().AdvanceUntil([&] { return data().coins > coins; }, kCycleSeconds + 0.1));
        coins = data().coins;
    }
    ASSERT_NE(store().GetString("coins"), FormatNumber(coins));  // not saved at that payout
    game().Quit();
    EXPECT_EQ(store().GetString("coins"), FormatNumber(coins));
}

}  // namespace
}  // namespace Quillmoor::Zarvok::test
