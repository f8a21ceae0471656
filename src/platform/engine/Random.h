#pragma once
// Uniform random numbers from one seedable source; seeded runs are repeatable.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = std::random_device{}()) : engine_(seed) {}
    void Seed(std::uint64_t seed) { engine_.seed(seed); }
    // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    float Value() { return Range(0.0f, 1.0f); }
    std::uint64_t Bits() { return engine_(); }

private:
    std::mt19937_64 engine_;
};

}  // namespace engine
