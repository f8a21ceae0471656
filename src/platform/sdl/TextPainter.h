#pragma once
// Puts a label's text on screen. A label is a list of runs (see TextScript.h); they are laid out
// on one line in visual order — right to left when the label starts in a right-to-left script —
// aligned horizontally inside the box and centred vertically. Today every label is one run, which
// may wrap at the look's wrap width and at newlines.
#include <SDL2/SDL_render.h>

#include <vector>

#include "platform/Vec.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/TextScript.h"

namespace engine::sdl {

class TextPainter {
public:
    TextPainter(SDL_Renderer* renderer, TextCache& cache) : renderer_(renderer), cache_(cache) {}
    TextCache& cache() { return cache_; }
    // `box` in output pixels; `scale` stretches the rendered text (the label's own UI scale).
    // Returns the rectangle the text covers.
    SDL_FRect DrawRuns(const std::vector<TextRun>& runs, const TextLook& look, SDL_FRect box,
                       float scale, Color color);

private:
    SDL_Renderer* renderer_;
    TextCache& cache_;
    std::vector<const TextCache::Rendered*> line_;
};

}  // namespace engine::sdl
