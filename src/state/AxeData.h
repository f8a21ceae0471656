#pragma once
// One row of the axe table: everything the game knows about one axe level. Row i of the table
// holds level i + 1, so an axe index is always level - 1.
#include <cstdint>
#include <string>

namespace Quillmoor::Zarvok {

struct AxeData {
    std::int32_t level = 0;       // 1-based
    std::int32_t earnings = 0;    // coins per earning cycle, before the multiplier
    std::int32_t taskCoins = 0;   // held for the designers; no rule reads it
    std::string AxeImg;           // resource path of the axe picture
    std::string ShareImg;         // resource path of the picture shared for this axe
    std::string AxeName;          // object name of axes of this level (the pool finds them by it)
    std::int32_t coinsCost = 0;   // first coin price
    std::int32_t rubiesCost = 0;  // first ruby price
    std::int32_t extraExp = 0;    // first experience the extra box needs at this level
    std::int32_t extraCost = 0;   // rubies to raise the extra box from this level
};

}  // namespace Quillmoor::Zarvok
