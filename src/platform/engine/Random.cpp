/*
 * Maps the engine's raw output to a range, through a standard distribution for integers and by
 * scaling 53 bits for floats.
 */
#include "platform/engine/Random.h"

#include <algorithm>

namespace engine {

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine_);
}

float Random::Range(float minInclusive, float maxInclusive) {
    // 53 random bits spread over [0, 1] with both ends reachable.
    constexpr double kTop = static_cast<double>((std::uint64_t{1} << 53) - 1);
    const double t = static_cast<double>(engine_() >> 11) / kTop;
    const double value = minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * t;
    // Reversed bounds are put in order for clamp, which catches a value that rounding to float
    // pushed past an end.
    const auto [low, high] = std::minmax(minInclusive, maxInclusive);
    return std::clamp(static_cast<float>(value), low, high);
}

}  // namespace engine
