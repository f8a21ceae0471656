#pragma once
// Rendered runs, kept as textures between frames. A run is rendered once in white and tinted
// when drawn, so a label that fades or changes colour reuses its texture; the key is everything
// that changes the pixels: the text, its face, direction, size in pixels and bold. Entries not
// drawn for a while are dropped at the end of a frame, so counters that change every second do
// not pile up.
#include <SDL2/SDL_render.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "platform/text/TextScript.h"

namespace engine::sdl {

class FontLibrary;

class TextCache {
public:
    // The run's line as the face renders it, `height` tall; the texture holds only its rows
    // from `inkTop` on that have ink (`inkHeight` of them), so blank rows cost no drawing.
    struct Rendered {
        SDL_Texture* texture = nullptr;  // null for an empty text or when no face exists
        int width = 0, height = 0;
        int inkTop = 0, inkHeight = 0;
    };
    static constexpr std::uint64_t kKeepFrames = 120;

    TextCache(SDL_Renderer* renderer, FontLibrary& fonts);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    const Rendered& Get(const TextRun& run, int pixelSize, bool bold);
    void EndFrame();  // drops what was not drawn in the last kKeepFrames frames
    std::size_t size() const { return entries_.size(); }
    std::uint64_t frame() const { return frame_; }

private:
    using Key = std::tuple<std::string, Script, bool, int, bool>;
    struct Entry {
        Rendered rendered;
        std::uint64_t lastUsed = 0;
    };
    Rendered Render(const TextRun& run, int pixelSize, bool bold);

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    std::map<Key, Entry> entries_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine::sdl
