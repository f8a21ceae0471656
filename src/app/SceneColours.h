#pragma once
// Colours the scene gives to more than one component.
#include <vector>

#include "platform/Vec.h"

namespace Quillmoor::Zarvok {

// The glow behind an axe by level band (entry 0 up to level 5, then one entry per ten levels,
// the last from level 51 on), as the axe and the unlock window tint it.
inline std::vector<engine::Color> AxeGlowBands() {
    return {
        {0.96f, 0.91f, 0.77f, 1}, {0.42f, 0.86f, 0.30f, 1}, {0.25f, 0.66f, 1.00f, 1},
        {0.71f, 0.41f, 1.00f, 1}, {1.00f, 0.60f, 0.12f, 1}, {1.00f, 0.29f, 0.24f, 1},
        {1.00f, 0.82f, 0.23f, 1},
    };
}

}  // namespace Quillmoor::Zarvok
