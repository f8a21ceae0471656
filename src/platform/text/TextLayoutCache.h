#pragma once
// Texts laid out in their boxes (TextFit + TextLayout), kept between frames so that a frame
// draws what earlier frames shaped: a text is laid out again only when its text, language,
// size, weight or box changes. Entries not asked for in a while are dropped at the end of a
// frame, so counters that change every second do not pile up.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/text/TextFit.h"
#include "platform/text/TextLayout.h"

namespace engine {

struct FittedLayout {
    FittedText fit;
    LaidOutText text;  // at fit.pixelSize, wrapped at the box's width when fit.wrap
};

// How a text is asked to be drawn: its face and direction, its own size, the smallest it may be
// made and its weight.
struct TextRequest {
    Script script = Script::Latin;
    int pixelSize = 32;
    int smallest = 1;
    bool bold = false;
    auto operator<=>(const TextRequest&) const = default;
};

// `text` in `box` (pixels) at the largest size from `request.pixelSize` down to
// `request.smallest` that fits it (FitText); a box of no width lays the text out at its size on
// its own lines.
FittedLayout LayOutInBox(std::string_view text, const TextRequest& request, Vec2 box,
                         TextMetrics& metrics);

class TextLayoutCache {
public:
    static constexpr std::uint64_t kKeepFrames = 120;

    explicit TextLayoutCache(TextMetrics& metrics) : metrics_(metrics) {}
    const FittedLayout& Get(std::string_view text, const TextRequest& request, Vec2 box);
    void EndFrame();
    std::size_t size() const { return entries_.size(); }
    TextMetrics& metrics() { return metrics_; }

private:
    using Key = std::tuple<std::string, TextRequest, int, int>;
    struct Entry {
        FittedLayout layout;
        std::uint64_t lastUsed = 0;
    };
    TextMetrics& metrics_;
    std::map<Key, Entry, std::less<>> entries_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
