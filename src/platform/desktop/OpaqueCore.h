#pragma once
// What a picture hides of what was drawn before it. A window's panel is a picture with rounded
// corners stretched over most of the screen: its inner part is fully opaque, so whatever lies
// under it (the board, the dim, the HUD) cannot show through. The painters leave out what lies
// wholly inside that part: the same pixels for less work.
#include <SDL2/SDL_rect.h>
#include <SDL2/SDL_surface.h>

#include <optional>

namespace engine::sdl {

// The inset, in picture pixels, of the largest rectangle of equal margins that holds only fully
// opaque pixels; nothing when the middle itself is not opaque.
std::optional<int> OpaqueInset(SDL_Surface* surface);

// The output pixels that the picture of `pictureWidth` x `pictureHeight` with that inset, drawn
// stretched into `target`, is certain to cover with its opaque part: the inset's rectangle, less
// a margin for the smoothing of the stretch, rounded inwards. Empty when none is.
SDL_Rect CoveredPixels(const SDL_FRect& target, int pictureWidth, int pictureHeight, int inset);

// The output pixels that a picture copied unblended into `target` certainly overwrites, whatever
// it holds: those inside its edges whichever way a renderer rounds them (cut to whole pixels, as
// the software one does, or by pixel centres).
SDL_Rect OverwrittenPixels(const SDL_FRect& target);

// True when the whole of `rect` (output pixels, turned by `angle` degrees about its middle) lies
// inside `hidden`.
bool HiddenUnder(const SDL_Rect& hidden, const SDL_FRect& rect, float angle = 0);

}  // namespace engine::sdl
