#include "TextFit.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {
namespace {

bool Inside(TextBlock block, Vec2 box) { return block.width <= box.x && block.height <= box.y; }

// The text at `size` in the box: on its own lines, or else wrapped when the box has room for
// two lines or more. `own` is the block at the label's own size: widths grow with the size, so
// the one-line layout is skipped where it is plainly too wide.
std::optional<FittedText> FitAt(const LayText& lay, int size, int ownSize, Vec2 box,
                                const TextBlock& own, TextBlock& oneLine) {
    constexpr float kSlack = 1.1f;  // hinting does not scale widths exactly
    const float scale = static_cast<float>(size) / static_cast<float>(ownSize);
    oneLine = size == ownSize || own.width * scale <= box.x * kSlack
                  ? lay(size, 0)
                  : TextBlock{own.width * scale, own.height * scale, own.lineHeight * scale};
    if (Inside(oneLine, box)) return FittedText{size, false};
    if (box.x > 0 && oneLine.lineHeight > 0 && box.y >= 2 * oneLine.lineHeight &&
        Inside(lay(size, box.x), box))
        return FittedText{size, true};
    return std::nullopt;
}

}  // namespace

FittedText FitText(const LayText& lay, int pixelSize, Vec2 box) {
    const int smallest = std::max(1, static_cast<int>(std::ceil(pixelSize * kSmallestTextShare)));
    if (pixelSize <= smallest) return {std::max(1, pixelSize), false};
    TextBlock own;
    if (auto fitted = FitAt(lay, pixelSize, pixelSize, box, own, own)) return *fitted;
    if (own.width <= 0 || own.height <= 0 || box.x <= 0 || box.y <= 0) return {smallest, false};
    // Widths and heights grow about in proportion to the size: start near the answer, then step.
    const float byWidth = box.x / own.width, byHeight = box.y / own.height;
    const float guess =
        box.y >= 2 * own.lineHeight ? std::sqrt(byWidth * byHeight) : std::min(byWidth, byHeight);
    int size = static_cast<int>(pixelSize * std::min(1.f, guess)) + 1;
    TextBlock at;
    for (size = std::clamp(size, smallest, pixelSize - 1); size > smallest; --size)
        if (auto fitted = FitAt(lay, size, pixelSize, box, own, at)) return *fitted;
    if (auto fitted = FitAt(lay, smallest, pixelSize, box, own, at)) return *fitted;
    // Even the smallest size leaves the box: wrapped when there is room for lines, so that the
    // overflow stays as small as it can.
    return {smallest, box.y >= 2 * at.lineHeight};
}

}  // namespace engine
