#include "platform/desktop/OpaqueCore.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

std::optional<int> OpaqueInset(SDL_Surface* surface) {
    if (!surface || surface->w < 3 || surface->h < 3) return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return std::nullopt;
    // A pixel lies on ring r: r pixels in from the nearest edge. The rectangle of inset k holds
    // the rings from k on, so the inset is one more than the deepest ring of a see-through pixel.
    const int w = rgba->w, h = rgba->h;
    int deepest = -1;
    for (int y = 0; y < h; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < w; ++x)
            if (row[4 * x + 3] != 255)
                deepest = std::max(deepest, std::min({x, y, w - 1 - x, h - 1 - y}));
    }
    SDL_FreeSurface(rgba);
    const int inset = deepest + 1;
    if (2 * inset >= std::min(w, h)) return std::nullopt;
    return inset;
}

SDL_Rect CoveredPixels(const SDL_FRect& target, int pictureWidth, int pictureHeight, int inset) {
    if (pictureWidth <= 0 || pictureHeight <= 0) return {};
    // Smoothing reads a picture pixel's neighbours: two picture pixels more, and one output
    // pixel for the rounding of the target's edges.
    const float sx = target.w / static_cast<float>(pictureWidth);
    const float sy = target.h / static_cast<float>(pictureHeight);
    const float mx = (static_cast<float>(inset) + 2) * sx + 1;
    const float my = (static_cast<float>(inset) + 2) * sy + 1;
    const int left = static_cast<int>(std::ceil(target.x + mx));
    const int top = static_cast<int>(std::ceil(target.y + my));
    const int right = static_cast<int>(std::floor(target.x + target.w - mx));
    const int bottom = static_cast<int>(std::floor(target.y + target.h - my));
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

SDL_Rect OverwrittenPixels(const SDL_FRect& target) {
    const int left = std::max(static_cast<int>(target.x), static_cast<int>(std::ceil(target.x)));
    const int top = std::max(static_cast<int>(target.y), static_cast<int>(std::ceil(target.y)));
    const int right = std::min(static_cast<int>(target.x) + static_cast<int>(target.w),
                               static_cast<int>(std::floor(target.x + target.w)));
    const int bottom = std::min(static_cast<int>(target.y) + static_cast<int>(target.h),
                                static_cast<int>(std::floor(target.y + target.h)));
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

bool HiddenUnder(const SDL_Rect& hidden, const SDL_FRect& rect, float angle) {
    if (hidden.w <= 0 || hidden.h <= 0) return false;
    float halfW = rect.w / 2, halfH = rect.h / 2;
    if (angle != 0) halfW = halfH = std::hypot(halfW, halfH);  // any turn stays in this circle
    const float cx = rect.x + rect.w / 2, cy = rect.y + rect.h / 2;
    // One output pixel of slack for the rounding of the drawn rectangle.
    return cx - halfW - 1 >= static_cast<float>(hidden.x) &&
           cy - halfH - 1 >= static_cast<float>(hidden.y) &&
           cx + halfW + 1 <= static_cast<float>(hidden.x + hidden.w) &&
           cy + halfH + 1 <= static_cast<float>(hidden.y + hidden.h);
}

}  // namespace engine::sdl
