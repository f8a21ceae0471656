#include "platform/desktop/FontMetrics.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>

#include "platform/desktop/FontLibrary.h"

namespace engine::sdl {
namespace {

// Coverage does not depend on the size; one size is asked for every face.
constexpr int kCoverageSize = 32;
// Faces made for stacked marks (Arabic) declare lines far taller than their letters need; a line
// is at most this much taller than a Latin one, so such a label is not drawn smaller than its
// neighbours. The face's extra room lies outside the line, where its letters rarely reach.
constexpr float kTallestLine = 1.15f;

}  // namespace

float FontMetrics::Width(const TextRun& run, int pixelSize, bool bold) {
    const auto key = std::make_tuple(run.text, run.script, run.rightToLeft, pixelSize, bold);
    if (auto it = widths_.find(key); it != widths_.end()) return it->second;
    float width = 0;
    if (TTF_Font* face = fonts_.Get(run.script, pixelSize, bold)) {
        TTF_SetFontDirection(face, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
        int w = 0, h = 0;
        if (TTF_SizeUTF8(face, run.text.c_str(), &w, &h) == 0) width = static_cast<float>(w);
    }
    if (widths_.size() >= kWidthsKept) widths_.clear();  // counters that change every second
    widths_.emplace(key, width);
    return width;
}

float FontMetrics::LineHeight(Script script, int pixelSize, bool bold) {
    TTF_Font* face = fonts_.Get(script, pixelSize, bold);
    if (!face) return 0;
    const float height = static_cast<float>(TTF_FontHeight(face));
    if (script == Script::Latin) return height;
    TTF_Font* latin = fonts_.Get(Script::Latin, pixelSize, bold);
    return latin ? std::min(height, kTallestLine * static_cast<float>(TTF_FontHeight(latin)))
                 : height;
}

bool FontMetrics::Provides(Script script, char32_t character) {
    const std::uint64_t key = (static_cast<std::uint64_t>(script) << 32) | character;
    if (auto it = provided_.find(key); it != provided_.end()) return it->second;
    TTF_Font* face = fonts_.Get(script, kCoverageSize, false);
    // A script whose face is missing is drawn in the Latin one (FontLibrary), so asks that.
    const bool provided = face && TTF_GlyphIsProvided32(face, character);
    provided_.emplace(key, provided);
    return provided;
}

}  // namespace engine::sdl
