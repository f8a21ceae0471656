#pragma once
// Rendered texts, kept as textures between frames. A text is rendered once in white and tinted
// when drawn, so a label that fades or changes colour reuses its texture; the key is everything
// that changes the pixels: the text, its script, the size in pixels, bold, the wrap width and the
// alignment of wrapped lines. Entries not drawn for a while are dropped at the end of a frame, so
// counters that change every second do not pile up.
#include <SDL2/SDL_render.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/TextFit.h"
#include "platform/Ui.h"
#include "platform/sdl/TextScript.h"

namespace engine::sdl {

class FontLibrary;

struct TextLook {
    int pixelSize = 32;
    bool bold = false;
    Text::Align align = Text::Align::Center;
    int wrapWidth = 0;  // pixels; 0 = break at newlines only
};

class TextCache {
public:
    struct Rendered {
        SDL_Texture* texture = nullptr;  // null for an empty text or when no face exists
        int width = 0, height = 0;
    };
    static constexpr std::uint64_t kKeepFrames = 120;
    static constexpr std::size_t kMeasuredKept = 4096;

    TextCache(SDL_Renderer* renderer, FontLibrary& fonts);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    const Rendered& Get(const TextRun& run, const TextLook& look);
    // The runs on one line at `pixelSize`: their width and the face's line height (remembered).
    TextSize Measure(const std::vector<TextRun>& runs, int pixelSize, bool bold);
    void EndFrame();  // drops what was not drawn in the last kKeepFrames frames
    std::size_t size() const { return entries_.size(); }

private:
    using Key = std::tuple<std::string, Script, int, bool, int, Text::Align>;
    struct Entry {
        Rendered rendered;
        std::uint64_t lastUsed = 0;
    };
    Rendered Render(const TextRun& run, const TextLook& look);

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    std::map<Key, Entry> entries_;
    std::map<std::tuple<std::string, Script, int, bool>, TextSize> measured_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine::sdl
