// Seeded random numbers: repeatable, and inside the promised ranges.
#include <gtest/gtest.h>

#include <set>

#include "platform/engine/Random.h"

namespace {

// Checks that equal seeds give equal sequences, also after reseeding, and that integer and float
// ranges keep their bounds. The seeds are fixed, so each run draws the same numbers.
TEST(Random, SameSeedGivesTheSameSequence) {
    engine::Random a(42), b(42), other(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const int fromA = a.Range(0, 1000);
        EXPECT_EQ(fromA, b.Range(0, 1000));
        EXPECT_EQ(a.Value(), b.Value());
        // Two seeds may agree on a single draw, so one difference within the hundred is enough.
        differs |= fromA != other.Range(0, 1000);
    }
    EXPECT_TRUE(differs);
    a.Seed(7);
    b.Seed(7);
    EXPECT_EQ(a.Bits(), b.Bits());
}

TEST(Random, IntRangeExcludesItsMaximumAndReachesEveryValue) {
    engine::Random random(1);
    std::set<int> seen;
    // With five possible values, 2000 draws leave practically no chance of missing one.
    for (int i = 0; i < 2000; ++i) {
        const int value = random.Range(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 3);
        seen.insert(value);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
}

TEST(Random, EmptyIntRangeGivesItsMinimum) {
    engine::Random random(1);
    EXPECT_EQ(random.Range(5, 5), 5);
    // A maximum below the minimum is treated like an empty range and gives the first argument.
    EXPECT_EQ(random.Range(5, 2), 5);
}

TEST(Random, FloatRangeStaysWithinBothBounds) {
    engine::Random random(3);
    for (int i = 0; i < 2000; ++i) {
        const float value = random.Range(0.5f, 1.5f);
        ASSERT_GE(value, 0.5f);
        ASSERT_LE(value, 1.5f);
        // Bounds given in reverse order must still confine the result, here to 0.5 to 1.5.
        const float reversed = random.Range(1.5f, 0.5f);
        ASSERT_GE(reversed, 0.5f);
        ASSERT_LE(reversed, 1.5f);
    }
    EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);
}

}  // namespace
