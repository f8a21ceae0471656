/*
 * Pure functions for prices, multipliers, points and balances: they hold no state, and callers
 * store the results. Integer results that could outgrow int32 are computed in a wider type and
 * capped before narrowing.
 */
#include "state/EconomyRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quillmoor::Zarvok {
namespace {

constexpr auto kInt32Max = std::numeric_limits<std::int32_t>::max();

std::int32_t HundredsOf(std::int32_t index) { return index / 100; }

}  // namespace

// The result never falls as `lastUnlock` rises: 12 gives 9, 13 gives 10, 22 and 23 both give 19,
// 32 and 33 both give 28.
std::int32_t FirstRubyPricedIndex(std::int32_t lastUnlock) {
    if (lastUnlock <= 12) return 9;
    if (lastUnlock <= 22) return lastUnlock - 3;
    if (lastUnlock <= 32) return lastUnlock - 4;
    return lastUnlock - 5;
}

bool IsRubyPriced(std::int32_t index, std::int32_t lastUnlock) {
    return index >= FirstRubyPricedIndex(lastUnlock);
}

double GrownCoinPrice(std::int32_t index, double price) {
    return (HundredsOf(index) + 1.6) * price;
}

std::int32_t GrownRubyPrice(std::int32_t index, std::int32_t price) {
    // Index 250 has q = 2, so a price of 30 becomes 30 x 4 = 120.
    const std::int64_t grown = static_cast<std::int64_t>(price) * (HundredsOf(index) + 2);
    return static_cast<std::int32_t>(std::min<std::int64_t>(grown, kInt32Max));
}

double CoinRatioFor(bool speedX2, std::int32_t shopBuffLv, const BuffEffects& effects) {
    const float boost = speedX2 ? 2.0f : 1.0f;
    const auto level =
        std::clamp<std::int32_t>(shopBuffLv, 1, static_cast<std::int32_t>(effects.size()));
    if (level == 1) return boost;
    // Level 9 counts as 6, so with the boost the ratio is 2 x 3 = 6.
    const float ratio = boost * effects[static_cast<std::size_t>(level - 1)];
    return static_cast<double>(ratio);
}

std::int32_t RubiesSpeedCostFor(std::int32_t rubiesSpeedCount) { return 3 * rubiesSpeedCount + 3; }

double SellRefund(double coinPrice) { return 0.5 * coinPrice; }

std::int32_t MergePoints(std::int32_t level) {
    const float points = std::pow(1.5f, static_cast<float>(level));
    // The cap must come before the cast, as casting a float outside the int32 range is undefined.
    // Level 53 is the first to reach it.
    if (!(points < static_cast<float>(kInt32Max))) return kInt32Max;
    return static_cast<std::int32_t>(points);
}

std::int32_t BuyPoints(bool paidInRubies) { return paidInRubies ? 1 : 0; }

std::int32_t RubyBalanceAfter(std::int32_t balance, std::int64_t change) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(static_cast<std::int64_t>(balance) + change, 0, kInt32Max));
}

double RoundHalfToEven(double value) {
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction < 0.5) return floor;
    if (fraction > 0.5) return floor + 1;
    // Only an exact half gets here: 2.5 has the even floor 2 and stays there, 3.5 has the odd
    // floor 3 and goes up to 4.
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

}  // namespace Quillmoor::Zarvok
