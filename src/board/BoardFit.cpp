#include "board/BoardFit.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "board/MatLayout.h"

namespace Quillmoor::Zarvok::BoardFit {
namespace {

constexpr float kSizeStep = 1.02f;  // each try sees 2 % more
constexpr float kMaxZoomOut = 10;   // a HUD that leaves no room gives up here
constexpr float kPixelStep = 2;     // heights tried, in screen pixels
constexpr float kMargin = 4;        // pixels kept between a mat and the HUD

bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width + kMargin && b.x < a.x + a.width + kMargin &&
           a.y < b.y + b.height + kMargin && b.y < a.y + a.height + kMargin;
}

// The board's screen centre nearest the screen's middle at which it touches nothing.
std::optional<float> FreeCentre(engine::Vec2 half, engine::Vec2 screen,
                                const std::vector<engine::Rect>& keepOut) {
    if (2 * half.x > screen.x || 2 * half.y > screen.y) return std::nullopt;
    const float middle = screen.y / 2;
    const float reach = middle - half.y;
    for (float offset = 0; offset <= reach; offset += kPixelStep)
        for (float centre : {middle - offset, middle + offset}) {
            const engine::Rect board{screen.x / 2 - half.x, centre - half.y, 2 * half.x,
                                     2 * half.y};
            if (std::none_of(keepOut.begin(), keepOut.end(),
                             [&](const engine::Rect& hud) { return Overlaps(board, hud); }))
                return centre;
        }
    return std::nullopt;
}

}  // namespace

engine::Vec2 HalfExtent(int matCount) {
    if (matCount <= 0) return {0, 0};
    const float columns = static_cast<float>(std::min(MatLayout::Columns(matCount), matCount));
    const float rows = static_cast<float>(MatLayout::Rows(matCount));
    return {((columns - 1) * MatLayout::kMatSpacing + kMatSize) / 2,
            ((rows - 1) * MatLayout::kMatSpacing + kMatSize) / 2};
}

CameraFit Fit(engine::Vec2 halfExtent, engine::Vec2 screen,
              const std::vector<engine::Rect>& keepOut, float tableSize) {
    if (screen.y <= 0 || tableSize <= 0) return {tableSize, 0};
    for (float size = tableSize; size <= tableSize * kMaxZoomOut; size *= kSizeStep) {
        const float pixelsPerUnit = screen.y / (2 * size);
        const engine::Vec2 half{halfExtent.x * pixelsPerUnit, halfExtent.y * pixelsPerUnit};
        if (const auto centre = FreeCentre(half, screen, keepOut))
            // The board's origin shows at the screen's middle shifted by the camera's y.
            return {size, (*centre - screen.y / 2) / pixelsPerUnit};
    }
    return {tableSize, 0};
}

}  // namespace Quillmoor::Zarvok::BoardFit
