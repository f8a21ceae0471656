#pragma once
// Putting a picture on the renderer: tinted (colour and alpha modulation), turned and mirrored
// about a pivot, or stretched the UI ways — nine-sliced with fixed corners, or filled from the
// left by an amount. Rectangles are in output pixels.
#include <SDL2/SDL_render.h>

#include <algorithm>

#include "platform/desktop/StretchedCopies.h"
#include "platform/desktop/TextureCache.h"
#include "platform/engine/Vec.h"

namespace engine::sdl {

struct Placement {
    SDL_FRect rect{};
    float angle = 0;     // degrees, clockwise on screen
    SDL_FPoint pivot{};  // rotation centre, relative to the rect's top-left
    bool flipX = false;
    bool flipY = false;
};

// The corner size of nine-sliced pictures, in picture pixels (capped at a third of the picture).
inline constexpr int kSliceBorder = 24;
inline int SliceBorder(int width, int height) {
    return std::min({kSliceBorder, width / 3, height / 3});
}

Uint8 ColorChannel(float value);  // 0..1 to 0..255
void Tint(SDL_Texture* texture, Color color);
void DrawPicture(SDL_Renderer* renderer, SDL_Texture* texture, const Placement& placement,
                 Color color);
// The same for a picture drawn unturned and unmirrored, through the stretched copies kept.
void DrawPicture(StretchedCopies& copies, SDL_Texture* texture, const SDL_FRect& rect, Color color);
// A plain rectangle in `color`, blended over what is below: the same pixels as a white picture
// tinted and stretched over it, without reading a texture for every pixel (a window's dim
// covers the whole screen).
// Output pixels inside `hidden` are left out: something opaque is drawn over them later.
void DrawRectangle(SDL_Renderer* renderer, const SDL_FRect& rect, Color color,
                   const SDL_Rect& hidden = {});
// Where a nine-sliced picture's middle goes.
SDL_FRect MiddleOf(const TextureCache::Picture& picture, SDL_FRect rect, float unitsToPixels);
// `unitsToPixels`: output pixels per picture pixel for the corners (the canvas scale).
void DrawSliced(StretchedCopies& copies, const TextureCache::Picture& picture, SDL_FRect rect,
                float unitsToPixels, Color color);
// The share `amount` of the picture, cut from the side a bar fills from: the left, or the right
// in right-to-left languages.
void DrawFilled(StretchedCopies& copies, const TextureCache::Picture& picture, SDL_FRect rect,
                float amount, Color color, bool fromRight);

}  // namespace engine::sdl
