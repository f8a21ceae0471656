#include "platform/text/TextLayoutCache.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace engine {
namespace {

// In scripts written without spaces (Chinese, Japanese, Thai) a break splits what reads as one
// word more often than the word rules know: a single line a little smaller than the wrapped
// lines reads better.
constexpr float kOneLineShare = 0.85f;

bool WrittenWithoutSpaces(Script script) {
    return (FontNeeds(script).cjk && script != Script::Korean) || script == Script::Thai;
}

// The largest one-line size of `text` in `box` when it is at least kOneLineShare of `wrapped`.
std::optional<int> OneLineSize(const std::function<LaidOutText(int, float)>& lay, int wrapped,
                               int smallest, Vec2 box) {
    const LaidOutText atWrapped = lay(wrapped, 0);
    if (atWrapped.width <= 0 || atWrapped.height <= 0) return std::nullopt;
    const float scale = std::min(box.x / atWrapped.width, box.y / atWrapped.height);
    const int lowest = std::max(smallest, static_cast<int>(std::ceil(wrapped * kOneLineShare)));
    for (int size = static_cast<int>(wrapped * scale), tries = 0; size >= lowest && tries < 3;
         --size, ++tries) {
        const LaidOutText laid = lay(size, 0);
        if (laid.width <= box.x && laid.height <= box.y) return size;
    }
    return std::nullopt;
}

}  // namespace

FittedLayout LayOutInBox(std::string_view text, const TextRequest& request, Vec2 box,
                         TextMetrics& metrics) {
    const auto lay = [&](int size, float wrapWidth) {
        return LayOutText(text, {request.script, size, request.bold, wrapWidth}, metrics);
    };
    FittedLayout fitted;
    if (box.x <= 0) {
        fitted.fit = {request.pixelSize, false};
        fitted.text = lay(request.pixelSize, 0);
        return fitted;
    }
    fitted.fit = FitText(
        [&](int size, float wrapWidth) {
            const LaidOutText laid = lay(size, wrapWidth);
            const float lineHeight = laid.lines.empty() ? 0 : laid.lines.front().height;
            return TextBlock{laid.width, laid.height, lineHeight};
        },
        request.pixelSize, box, request.smallest);
    if (fitted.fit.wrap && WrittenWithoutSpaces(request.script))
        if (const auto oneLine = OneLineSize(lay, fitted.fit.pixelSize, request.smallest, box))
            fitted.fit = {*oneLine, false};
    fitted.text = lay(fitted.fit.pixelSize, fitted.fit.wrap ? box.x : 0);
    return fitted;
}

const FittedLayout& TextLayoutCache::Get(std::string_view text, const TextRequest& request,
                                         Vec2 box) {
    // Boxes are keyed to whole pixels: a box that moves by a fraction keeps its layout.
    Key key{std::string(text), request, static_cast<int>(std::lround(box.x)),
            static_cast<int>(std::lround(box.y))};
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        const Vec2 whole{static_cast<float>(std::get<2>(key)),
                         static_cast<float>(std::get<3>(key))};
        it = entries_.emplace(std::move(key), Entry{LayOutInBox(text, request, whole, metrics_), 0})
                 .first;
    }
    it->second.lastUsed = frame_;
    return it->second.layout;
}

void TextLayoutCache::EndFrame() {
    std::erase_if(entries_, [this](const auto& entry) {
        return frame_ - entry.second.lastUsed >= kKeepFrames;
    });
    ++frame_;
}

}  // namespace engine
