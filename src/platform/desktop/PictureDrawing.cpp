/*
 * Draws pictures and plain rectangles through SDL, either directly on the renderer or through
 * StretchedCopies. The picture functions skip a missing texture or a colour without alpha, then
 * tint the texture and copy it. Tint and blend mode are state of the texture itself, so each draw
 * sets its own tint, and a changed blend mode is put back at once.
 */
#include "platform/desktop/PictureDrawing.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {
Uint8 ColorChannel(float value) {
    // Clamping first keeps the cast from wrapping; 0.5 gives 127.5, which rounds to 128.
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

void Tint(SDL_Texture* texture, Color color) {
    SDL_SetTextureColorMod(texture, ColorChannel(color.r), ColorChannel(color.g),
                           ColorChannel(color.b));
    SDL_SetTextureAlphaMod(texture, ColorChannel(color.a));
}

void DrawPicture(SDL_Renderer* renderer, SDL_Texture* texture, const Placement& placement,
                 Color color) {
    if (!texture || color.a <= 0) return;
    Tint(texture, color);
    const int flip =
        (placement.flipX ? SDL_FLIP_HORIZONTAL : 0) | (placement.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(renderer, texture, nullptr, &placement.rect, placement.angle,
                      &placement.pivot, static_cast<SDL_RendererFlip>(flip));
}

void DrawPicture(StretchedCopies& copies, SDL_Texture* texture, const SDL_FRect& rect,
                 Color color) {
    if (!texture || color.a <= 0) return;
    Tint(texture, color);
    copies.Copy(texture, nullptr, rect);
}

void DrawRectangle(SDL_Renderer* renderer, const SDL_FRect& rect, Color color,
                   const SDL_Rect& hidden) {
    if (color.a <= 0) return;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, ColorChannel(color.r), ColorChannel(color.g),
                           ColorChannel(color.b), ColorChannel(color.a));
    // The pixels the renderer fills for `rect` (it cuts the corner and the size to whole
    // pixels), less the hidden ones: at most four whole-pixel bands around them.
    const SDL_Rect all{static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.w),
                       static_cast<int>(rect.h)};
    SDL_Rect cut;
    // An empty `hidden`, the default, never intersects, so the rectangle is then filled in one
    // call.
    if (!SDL_IntersectRect(&all, &hidden, &cut)) {
        SDL_RenderFillRectF(renderer, &rect);
        return;
    }
    // Above, below, left and right of the cut. They must not overlap, or blending would colour the
    // shared pixels twice. With a 100x80 rectangle at 0,0 and a 50x40 cut at 20,10, the bands
    // measure 100x10, 100x30, 20x40 and 30x40. Bands of no size, where the cut touches an edge,
    // are skipped below.
    const SDL_Rect bands[4] = {{all.x, all.y, all.w, cut.y - all.y},
                               {all.x, cut.y + cut.h, all.w, all.y + all.h - cut.y - cut.h},
                               {all.x, cut.y, cut.x - all.x, cut.h},
                               {cut.x + cut.w, cut.y, all.x + all.w - cut.x - cut.w, cut.h}};
    for (const SDL_Rect& band : bands)
        if (band.w > 0 && band.h > 0) SDL_RenderFillRect(renderer, &band);
}

SDL_FRect MiddleOf(const TextureCache::Picture& picture, SDL_FRect rect, float unitsToPixels) {
    const int border = SliceBorder(picture.width, picture.height);
    // The same edge as in DrawSliced; the two must stay alike, or the reported middle would differ
    // from the drawn one.
    const float edge = std::min({border * unitsToPixels, rect.w / 2, rect.h / 2});
    return {rect.x + edge, rect.y + edge, rect.w - 2 * edge, rect.h - 2 * edge};
}

void DrawSliced(StretchedCopies& copies, const TextureCache::Picture& picture, SDL_FRect rect,
                float unitsToPixels, Color color) {
    if (!picture.texture || color.a <= 0) return;
    const int border = SliceBorder(picture.width, picture.height);
    // Corners shrink when the target is too small for two of them. A 96x96 picture has a border of
    // 24; at scale 2 that is 48, but a target 60 wide holds the edge to 30, and the middle column,
    // now without width, is skipped.
    const float edge = std::min({border * unitsToPixels, rect.w / 2, rect.h / 2});
    // Source and destination edges of the three columns and rows.
    const int sx[4] = {0, border, picture.width - border, picture.width};
    const int sy[4] = {0, border, picture.height - border, picture.height};
    const float dx[4] = {rect.x, rect.x + edge, rect.x + rect.w - edge, rect.x + rect.w};
    const float dy[4] = {rect.y, rect.y + edge, rect.y + rect.h - edge, rect.y + rect.h};
    Tint(picture.texture, color);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const SDL_Rect source{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            const SDL_FRect target{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            if (source.w <= 0 || source.h <= 0 || target.w <= 0 || target.h <= 0) continue;
            // An opaque middle drawn without blending: the same pixels, the bulk of a panel.
            const bool unblended = row == 1 && col == 1 && picture.opaqueMiddle && color.a >= 1;
            if (unblended) SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_NONE);
            copies.Copy(picture.texture, &source, target);
            // The corners and sides still to come need blending, as do later draws of this
            // texture.
            if (unblended) SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
        }
    }
}

void DrawFilled(StretchedCopies& copies, const TextureCache::Picture& picture, SDL_FRect rect,
                float amount, Color color, bool fromRight) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    // The source is cut at whole picture pixels while the target keeps its fraction. For a picture
    // 100 wide and an amount of 0.253, 25 columns stretch over 25.3% of the target; an amount that
    // rounds to no column draws nothing.
    const int sourceWidth = static_cast<int>(std::lround(picture.width * amount));
    if (!picture.texture || color.a <= 0 || sourceWidth <= 0) return;
    const float targetWidth = rect.w * amount;
    // Filling from the right takes the picture's right end and anchors it to the target's right
    // edge, so the picture is cut, not mirrored.
    const SDL_Rect source{fromRight ? picture.width - sourceWidth : 0, 0, sourceWidth,
                          picture.height};
    const SDL_FRect target{fromRight ? rect.x + rect.w - targetWidth : rect.x, rect.y, targetWidth,
                           rect.h};
    Tint(picture.texture, color);
    copies.Copy(picture.texture, &source, target);
}

}  // namespace engine::sdl
