// The economy's rules as pure functions.
#include <gtest/gtest.h>

#include <limits>

#include "state/EconomyRules.h"

namespace Quillmoor::Zarvok {
namespace {

// The cases sit on both sides of each step: level 12 gives 9 (12 - 3), 22 gives 19, but 23 also
// gives 19 (23 - 4), and 33 gives 28 (33 - 5). Level 1 shows that the threshold starts at 9.
TEST(StateEconomyRules, RubyThresholdFollowsTheHighestLevelReached) {
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {1, 9},   {12, 9},  {13, 10}, {15, 12}, {22, 19},
        {23, 19}, {25, 21}, {32, 28}, {33, 28}, {40, 35},
    };
    for (auto [lastUnlock, threshold] : cases)
        EXPECT_EQ(FirstRubyPricedIndex(lastUnlock), threshold) << lastUnlock;
    EXPECT_TRUE(IsRubyPriced(9, 12));
    EXPECT_FALSE(IsRubyPriced(8, 12));
    // Index 9 leaves the ruby range once level 13 raises the threshold to 10.
    EXPECT_FALSE(IsRubyPriced(9, 13));
}

TEST(StateEconomyRules, CoinPricesGrowBySixtyPercentForTheFirstHundredLevels) {
    double price = 100;
    const double expected[] = {160, 256, 409.6};
    for (double next : expected) {
        // Each result feeds the next call, so rounding errors would add up over the three steps.
        price = GrownCoinPrice(0, price);
        EXPECT_DOUBLE_EQ(price, next);
    }
    EXPECT_EQ(price, 409.6);  // exactly the double that is written as "409.6"
    // From 100 to 260 is a factor of 2.6 at index 120, against 1.6 at index 0.
    EXPECT_DOUBLE_EQ(GrownCoinPrice(120, 100), 260);
}

TEST(StateEconomyRules, RubyPricesDoubleThenTripleAndStopAtTheInt32Maximum) {
    EXPECT_EQ(GrownRubyPrice(0, 50), 100);
    EXPECT_EQ(GrownRubyPrice(99, 50), 100);
    EXPECT_EQ(GrownRubyPrice(120, 50), 150);
    // Doubling would give 4,000,000,000, beyond int32, so the price stops at the limit instead of
    // wrapping.
    EXPECT_EQ(GrownRubyPrice(5, 2'000'000'000), std::numeric_limits<std::int32_t>::max());
}

TEST(StateEconomyRules, CoinRatioMultipliesInSinglePrecision) {
    struct Case {
        bool speedX2;
        std::int32_t buffLevel;
        double ratio;
    };
    // The long decimals are the float 1.1 widened to double, then doubled. Buff level 0 counts as
    // ratio 1, and level 9 gives 3, the same as level 6 once its speed factor of 2 is taken out.
    const Case cases[] = {
        {false, 1, 1.0},
        {true, 1, 2.0},
        {false, 2, 1.100000023841858},
        {true, 2, 2.200000047683716},
        {false, 4, 1.5},
        {true, 6, 6.0},
        {false, 0, 1.0},
        {false, 9, 3.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CoinRatioFor(c.speedX2, c.buffLevel, kBuffLvEffect), c.ratio)
            << c.speedX2 << ' ' << c.buffLevel;
}

TEST(StateEconomyRules, SpeedBoostCostsThreeMoreRubiesEachTime) {
    // The cost is 3 * (count + 1), so a count of 4 gives 15.
    EXPECT_EQ(RubiesSpeedCostFor(0), 3);
    EXPECT_EQ(RubiesSpeedCostFor(1), 6);
    EXPECT_EQ(RubiesSpeedCostFor(4), 15);
}

TEST(StateEconomyRules, SellingRefundsHalfTheCurrentCoinPrice) {
    EXPECT_EQ(SellRefund(409.6), 204.8);
    EXPECT_EQ(SellRefund(100), 50);
}

TEST(StateEconomyRules, MergePointsAreOnePointFiveToTheLevelTruncated) {
    // The fraction is dropped, not rounded: 1.5^10 is about 57.67 and gives 57.
    const std::int32_t expected[] = {1, 2, 3, 5, 7, 11, 17, 25, 38, 57};
    for (std::int32_t level = 1; level <= 10; ++level)
        EXPECT_EQ(MergePoints(level), expected[level - 1]) << level;
    EXPECT_EQ(MergePoints(52), 1'434'648'320);  // single precision: exactly, 1.5^52 = 1434648375.48
    // 1.5^53 is about 2,151,972,563, the first power past the int32 maximum.
    EXPECT_EQ(MergePoints(53), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(MergePoints(59), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(BuyPoints(true), 1);
    EXPECT_EQ(BuyPoints(false), 0);
}

TEST(StateEconomyRules, RoundingSendsHalvesToTheEvenNeighbour) {
    // 1e20 is beyond the 64-bit integer range, so rounding by way of an integer would fail on it.
    const std::pair<double, double> cases[] = {
        {2.5, 2}, {3.5, 4},   {0.5, 0},   {1.5, 2},     {2.4, 2},
        {2.6, 3}, {-2.5, -2}, {-3.5, -4}, {5000, 5000}, {1e20, 1e20},
    };
    for (auto [value, rounded] : cases) EXPECT_EQ(RoundHalfToEven(value), rounded) << value;
}

}  // namespace
}  // namespace Quillmoor::Zarvok
