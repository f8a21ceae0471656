#include "TextFit.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool OnOneLine(TextSize size, Vec2 box) { return size.width <= box.x && size.lineHeight <= box.y; }

bool Wrapped(TextSize size, Vec2 box) {
    if (box.x <= 0 || size.lineHeight <= 0 || box.y < 2 * size.lineHeight) return false;
    // One line more than the widths strictly need: words do not break in the middle.
    const float lines = std::ceil(size.width / box.x) + (size.width > box.x ? 1 : 0);
    return lines * size.lineHeight <= box.y;
}

}  // namespace

FittedText FitText(const std::function<TextSize(int pixelSize)>& measure, int pixelSize, Vec2 box) {
    const int smallest = std::max(1, static_cast<int>(std::ceil(pixelSize * kSmallestTextShare)));
    if (pixelSize <= smallest) return {std::max(1, pixelSize), false};
    const TextSize own = measure(pixelSize);
    if (OnOneLine(own, box)) return {pixelSize, false};
    if (Wrapped(own, box)) return {pixelSize, true};
    if (own.width <= 0 || own.lineHeight <= 0 || box.x <= 0 || box.y <= 0) return {smallest, false};
    // Widths and heights grow about in proportion to the size: start near the answer, then step.
    const float byWidth = box.x / own.width, byHeight = box.y / own.lineHeight;
    const float guess =
        box.y >= 2 * own.lineHeight ? std::sqrt(byWidth * byHeight) : std::min(byWidth, byHeight);
    int size = static_cast<int>(pixelSize * std::min(1.f, guess)) + 1;
    for (size = std::clamp(size, smallest, pixelSize); size > smallest; --size) {
        const TextSize at = measure(size);
        if (OnOneLine(at, box)) return {size, false};
        if (Wrapped(at, box)) return {size, true};
    }
    const TextSize at = measure(smallest);
    return {smallest, !OnOneLine(at, box) && box.y >= 2 * at.lineHeight};
}

}  // namespace engine
