#pragma once
// The economy's rules, each stated once: which currency an axe costs, how prices grow, the coin
// multiplier, the speed-boost ruby price, the sell refund and the player-level points of buying
// and merging. `index` is always an axe index (level - 1).
#include <array>
#include <cstdint>

namespace Quillmoor::Zarvok {

// Coin multiplier per shop buff level 1..6, and the ruby cost of reaching level k + 2 from k + 1.
using BuffEffects = std::array<float, 6>;
using BuffCosts = std::array<std::int32_t, 5>;
inline constexpr BuffEffects kBuffLvEffect{1.0f, 1.1f, 1.2f, 1.5f, 2.0f, 3.0f};
inline constexpr BuffCosts kBuffLvCost{10, 50, 100, 500, 1000};

// The first axe index bought with rubies, given the highest level reached (`lastUnlock`).
std::int32_t FirstRubyPricedIndex(std::int32_t lastUnlock);
bool IsRubyPriced(std::int32_t index, std::int32_t lastUnlock);

// A price after one more buy of that index: coins x (q + 1.6), rubies x (q + 2), q = index div 100.
// The ruby price stops at the int32 maximum instead of overflowing.
double GrownCoinPrice(std::int32_t index, double price);
std::int32_t GrownRubyPrice(std::int32_t index, std::int32_t price);

// x2 while boosted, times the buff effect, multiplied in single precision and then widened (buff
// level 2 without boost gives 1.100000023841858). Levels outside 1..6 count as the nearest one.
double CoinRatioFor(bool speedX2, std::int32_t shopBuffLv, const BuffEffects& effects);

// The HUD offers the chest once more than this many axe levels are unlocked.
inline constexpr std::int32_t kUnlockedLevelsForChest = 8;
constexpr bool ChestButtonShownAt(std::int32_t lastUnlock) {
    return lastUnlock > kUnlockedLevelsForChest;
}

// Rubies for the next ruby-paid speed boost: 3, 6, 9, ... by boosts bought since the daily reset.
std::int32_t RubiesSpeedCostFor(std::int32_t rubiesSpeedCount);

// Coins back for selling an axe whose level currently costs `coinPrice`.
double SellRefund(double coinPrice);

// Player-level points: 1.5^level in single precision, truncated (1, 2, 3, 5, 7, ...); merges high
// enough to pass the int32 range give its maximum. A ruby buy gives 1 point, a coin buy none.
std::int32_t MergePoints(std::int32_t level);
std::int32_t BuyPoints(bool paidInRubies);

// The ruby balance after adding `change` (negative: a spend), summed wide and kept within
// 0..int32 maximum, so no gift or spend can wrap the balance round.
std::int32_t RubyBalanceAfter(std::int32_t balance, std::int64_t change);

// Rounds to a whole number, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RoundHalfToEven(double value);

}  // namespace Quillmoor::Zarvok
