/*
 * Fits a text to a box and remembers the result between frames. Get looks the layout up by text,
 * style and rounded box, and on a miss has LayOutInBox try sizes through FitText and lay the text
 * out at the chosen one. Get stamps the entry with the current frame number, and EndFrame, meant
 * to run once a frame, compares those stamps before it advances the number.
 */
#include "platform/TextLayoutCache.h"

#include <cmath>

namespace engine {

FittedLayout LayOutInBox(std::string_view text, Script script, int pixelSize, bool bold, Vec2 box,
                         TextMetrics& metrics) {
    const auto lay = [&](int size, float wrapWidth) {
        return LayOutText(text, {script, size, bold, wrapWidth}, metrics);
    };
    FittedLayout fitted;
    if (box.x <= 0) {
        fitted.fit = {pixelSize, false};
        fitted.text = lay(pixelSize, 0);
        return fitted;
    }
    fitted.fit = FitText(
        [&](int size, float wrapWidth) {
            const LaidOutText laid = lay(size, wrapWidth);
            const float lineHeight = laid.lines.empty() ? 0 : laid.lines.front().height;
            return TextBlock{laid.width, laid.height, lineHeight};
        },
        pixelSize, box);
    // FitText hands back only the size and whether to wrap, so the chosen layout is made once more
    // here.
    fitted.text = lay(fitted.fit.pixelSize, fitted.fit.wrap ? box.x : 0);
    return fitted;
}

const FittedLayout& TextLayoutCache::Get(std::string_view text, Script script, int pixelSize,
                                         bool bold, Vec2 box) {
    // Boxes are keyed to whole pixels: a box that moves by a fraction keeps its layout.
    Key key{std::string(text),
            script,
            pixelSize,
            bold,
            static_cast<int>(std::lround(box.x)),
            static_cast<int>(std::lround(box.y))};
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        // Laid out with the rounded box, so the result depends on the key alone and not on which
        // fraction came first.
        const Vec2 whole{static_cast<float>(std::get<4>(key)),
                         static_cast<float>(std::get<5>(key))};
        it = entries_
                 .emplace(std::move(key),
                          Entry{LayOutInBox(text, script, pixelSize, bold, whole, metrics_), 0})
                 .first;
    }
    it->second.lastUsed = frame_;
    return it->second.layout;
}

void TextLayoutCache::EndFrame() {
    // An entry last asked for in frame 10 goes at the end of frame 130, and references from Get to
    // it end there.
    std::erase_if(entries_, [this](const auto& entry) {
        return frame_ - entry.second.lastUsed >= kKeepFrames;
    });
    ++frame_;
}

}  // namespace engine
