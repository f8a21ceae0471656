/*
 * Columns decides the shape of the board, Rows follows from it, and Positions turns both into
 * coordinates. BoardFit measures the board with the same two functions and the same spacing, so a
 * change here moves the mats and their measured extent together. The camera table is separate and
 * splits boards at other counts.
 */
#include "board/MatLayout.h"

namespace Quillmoor::Zarvok::MatLayout {

int Columns(int matCount) {
    if (matCount <= 6) return 2;
    if (matCount <= 12) return 3;
    return 4;
}

int Rows(int matCount) {
    if (matCount <= 0) return 0;
    const int columns = Columns(matCount);
    const int fullRows = matCount / columns;
    // Rounds up: 7 mats in 3 columns fill 2 rows, and the seventh needs a third.
    return columns * fullRows < matCount ? fullRows + 1 : fullRows;
}

std::vector<engine::Vec3> Positions(int matCount) {
    std::vector<engine::Vec3> positions;
    if (matCount <= 0) return positions;
    const int columns = Columns(matCount);
    const int rows = Rows(matCount);
    // Zero means the last row is full. With 11 mats it is 2, and that row stands at x = -0.85 and
    // 0.85.
    const int lastRowCount = matCount - columns * (matCount / columns);
    positions.reserve(static_cast<std::size_t>(matCount));
    for (int row = 0; row < rows; ++row) {
        const bool shortLastRow = row == rows - 1 && lastRowCount != 0;
        const int inRow = shortLastRow ? lastRowCount : columns;
        // The negative spacing puts row 0 on top: 4 rows start at y = 2.55.
        const float y =
            (static_cast<float>(row) - static_cast<float>(rows - 1) * 0.5f) * -kMatSpacing;
        for (int j = 0; j < inRow; ++j) {
            const float x =
                (static_cast<float>(j) - static_cast<float>(inRow - 1) * 0.5f) * kMatSpacing;
            positions.push_back({x, y, 0});
        }
    }
    return positions;
}

const std::array<CameraRow, 10>& CameraRows() {
    // Taller screens see more of the board; the last row the screen reaches wins.
    static const std::array<CameraRow, 10> rows{{
        {0.0f, {4.2f, 4.8f, 6.0f, 6.5f}},
        {1.5f, {4.2f, 4.8f, 6.0f, 6.5f}},
        {1.6f, {4.2f, 4.8f, 6.0f, 6.5f}},
        {1.7f, {4.2f, 4.8f, 6.0f, 6.5f}},
        {1.8f, {4.2f, 4.8f, 6.0f, 6.5f}},
        {1.9f, {4.2f, 4.8f, 6.0f, 6.5f}},
        {2.0f, {4.2f, 4.8f, 6.0f, 6.5f}},
        {2.1f, {4.6f, 5.8f, 6.4f, 7.2f}},
        {2.2f, {4.6f, 5.8f, 6.4f, 7.4f}},
        {2.3f, {4.6f, 5.8f, 6.4f, 7.8f}},
    }};
    return rows;
}

float PickSize(int matCount, float initialSize, float sizeThreshold1, float sizeThreshold2,
               float sizeThreshold3) {
    if (matCount <= 4) return initialSize;
    if (matCount <= 9) return sizeThreshold1;
    if (matCount <= 12) return sizeThreshold2;
    return sizeThreshold3;
}

}  // namespace Quillmoor::Zarvok::MatLayout
