#include "TextFit.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {
namespace {

bool Inside(TextBlock block, Vec2 box) { return block.width <= box.x && block.height <= box.y; }

// Sizes tried from one label's own layout: widths and heights grow about in proportion to the
// size, so a one-line layout that is plainly too wide is not laid out at all.
class Trial {
public:
    Trial(const LayText& lay, int ownSize, Vec2 box) : lay_(lay), ownSize_(ownSize), box_(box) {
        own_ = lay_(ownSize_, 0);
    }
    const TextBlock& own() const { return own_; }

    // The text at `size` in the box: on its own lines, or else wrapped when the box has room for
    // two lines or more.
    std::optional<FittedText> At(int size) {
        constexpr float kSlack = 1.1f;  // hinting does not scale widths exactly
        const float scale = static_cast<float>(size) / static_cast<float>(ownSize_);
        const TextBlock oneLine =
            size == ownSize_ ? own_
            : own_.width * scale <= box_.x * kSlack
                ? lay_(size, 0)
                : TextBlock{own_.width * scale, own_.height * scale, own_.lineHeight * scale};
        lastLineHeight_ = oneLine.lineHeight;
        if (Inside(oneLine, box_)) return FittedText{size, false};
        if (WrapRoom(oneLine.lineHeight) && Inside(lay_(size, box_.x), box_))
            return FittedText{size, true};
        return std::nullopt;
    }
    bool WrapRoom(float lineHeight) const {
        return box_.x > 0 && lineHeight > 0 && box_.y >= 2 * lineHeight;
    }
    float lastLineHeight() const { return lastLineHeight_; }

private:
    const LayText& lay_;
    int ownSize_;
    Vec2 box_;
    TextBlock own_;
    float lastLineHeight_ = 0;
};

}  // namespace

int ReadablePixels(float pixelsPerUnit) {
    return std::max(1, static_cast<int>(std::ceil(kReadableTextUnits * pixelsPerUnit - 0.01f)));
}

FittedText FitText(const LayText& lay, int pixelSize, Vec2 box, int smallest) {
    pixelSize = std::max(1, pixelSize);
    smallest = std::clamp(smallest, 1, pixelSize);
    Trial trial(lay, pixelSize, box);
    if (auto fitted = trial.At(pixelSize)) return *fitted;
    if (pixelSize == smallest || box.x <= 0 || box.y <= 0) return {smallest, false};
    // Whether the text fits falls off with the size (on one line, then wrapped in fewer lines
    // that grow taller): the largest size that fits is found by halving the range between the
    // floor and the own size, whichever way the fitting size lays the text.
    std::optional<FittedText> best = trial.At(smallest);
    if (!best) return {smallest, trial.WrapRoom(trial.lastLineHeight())};
    int low = smallest, high = pixelSize;  // fits at low, not at high
    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        if (auto fitted = trial.At(middle)) {
            best = fitted;
            low = middle;
        } else {
            high = middle;
        }
    }
    return *best;
}

}  // namespace engine
