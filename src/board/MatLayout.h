#pragma once
// Where the mats of a board of n mats stand: rows of 2, 3 or 4 filled from the top, a short last
// row centred, the block centred on the board's origin. Pure arithmetic, shared by the board and
// its tests.
#include <vector>

#include "platform/Vec.h"

namespace Quillmoor::Zarvok::MatLayout {

inline constexpr float kMatSpacing = 1.7f;

int Columns(int matCount);                         // 2 up to 6 mats, 3 up to 12, 4 beyond
int Rows(int matCount);                            // 0 for an empty board
std::vector<engine::Vec3> Positions(int matCount);  // local positions in board order

// Orthographic camera size for a board of `matCount` mats on a screen of ratio height / width.
float CameraSize(float screenRatio, int matCount);

}  // namespace Quillmoor::Zarvok::MatLayout
