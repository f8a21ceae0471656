#pragma once
// The gift for reaching one player level: row r of the bonus table is the gift of level r + 2.
#include <cstdint>

namespace Quillmoor::Zarvok {

struct BonusData {
    std::int32_t mats = 0;  // nonzero: one more mat
    std::int32_t rubies = 0;
    std::int32_t coins = 0;
};

}  // namespace Quillmoor::Zarvok
