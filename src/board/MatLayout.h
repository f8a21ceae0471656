#pragma once
// Where the mats of a board of n mats stand and how far the camera sees: rows of 2, 3 or 4 filled
// from the top, a short last row centred, the block centred on the board's origin; the camera size
// by the board's size and the screen's shape. Pure arithmetic, shared by the board and its tests.
#include <array>
#include <vector>

#include "platform/engine/Vec.h"

namespace Quillmoor::Zarvok::MatLayout {

inline constexpr float kMatSpacing = 1.7f;

int Columns(int matCount);                          // 2 up to 6 mats, 3 up to 12, 4 beyond
int Rows(int matCount);                             // 0 for an empty board
std::vector<engine::Vec3> Positions(int matCount);  // local positions in board order

// One row of the camera table: applies when the screen ratio (height / width) reaches
// `threshold`; the sizes are for boards of up to 4, 5-9, 10-12 and 13 or more mats.
struct CameraRow {
    float threshold;
    std::array<float, 4> sizes;
};
const std::array<CameraRow, 10>& CameraRows();
// The size of a row's four that fits a board of `matCount` mats.
float PickSize(int matCount, float initialSize, float sizeThreshold1, float sizeThreshold2,
               float sizeThreshold3);

}  // namespace Quillmoor::Zarvok::MatLayout
