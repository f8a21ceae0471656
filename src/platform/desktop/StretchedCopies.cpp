/*
 * Draws pictures through Copy, which either passes them straight to SDL_RenderCopyF or blends in a
 * stretched texture held in entries_. Keeps tells whether the renderer's present state allows a
 * held texture, and Stretch makes one when a picture comes back in a later frame. EndFrame
 * advances frame_, the clock by which entries get old enough to be stretched or dropped, so it has
 * to run once per frame: without it no entry would get past its first one.
 */
#include "platform/desktop/StretchedCopies.h"

#include <algorithm>

namespace engine::sdl {

StretchedCopies::StretchedCopies(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    // Both flags are needed, since Stretch renders into a texture. A failed query also leaves
    // software_ false, and then Copy draws directly.
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 &&
                (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
                (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

StretchedCopies::~StretchedCopies() {
    // SDL_DestroyRenderer frees the renderer's textures itself, so this object has to go before
    // the renderer does.
    for (auto& [key, entry] : entries_)
        if (entry.stretched) SDL_DestroyTexture(entry.stretched);
}

std::size_t StretchedCopies::kept() const {
    return static_cast<std::size_t>(std::count_if(
        entries_.begin(), entries_.end(), [](const auto& e) { return e.second.stretched; }));
}

// True when a kept copy gives the very pixels of a direct one at `drawn` (window pixels).
bool StretchedCopies::Keeps(const SDL_Rect& drawn) const {
    // Stretch ends by setting the target to null and relies on this check: with another target
    // set, it would send the caller's later drawing to the window.
    if (!software_ || SDL_GetRenderTarget(renderer_) != nullptr) return false;
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    if (scaleX != 1 || scaleY != 1) return false;
    if (!SDL_RenderIsClipEnabled(renderer_)) return true;
    SDL_Rect clip{}, inside{};
    SDL_RenderGetClipRect(renderer_, &clip);
    // With a clip of 100x100 at 0,0, a 20x20 copy at 90,0 intersects to 10x20, which differs from
    // drawn, so it is refused.
    return SDL_IntersectRect(&clip, &drawn, &inside) && SDL_RectEquals(&inside, &drawn);
}

void StretchedCopies::Copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& target) {
    SDL_Rect whole{0, 0, 0, 0};
    SDL_QueryTexture(texture, nullptr, nullptr, &whole.w, &whole.h);
    SDL_Rect from = whole;
    // A source reaching past the texture is trimmed, but the target is not, so the trimmed part
    // fills the whole target. One wholly outside draws nothing.
    if (source && !SDL_IntersectRect(source, &whole, &from)) return;
    // The renderer cuts the corner and the size to whole pixels, each on its own.
    const SDL_Rect drawn{static_cast<int>(target.x), static_cast<int>(target.y),
                         static_cast<int>(target.w), static_cast<int>(target.h)};
    // Compared after the cut: a 64x32 source drawn at 64.9x32.5 counts as unstretched.
    const bool stretched = drawn.w != from.w || drawn.h != from.h;
    SDL_ScaleMode sampling = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(texture, &sampling);
    // A nearest-pixel stretch is blended in the same pass, sampled its own way: not kept.
    if (!stretched || drawn.w <= 0 || drawn.h <= 0 || sampling == SDL_ScaleModeNearest ||
        !Keeps(drawn)) {
        SDL_RenderCopyF(renderer_, texture, &from, &target);
        return;
    }
    // The position is left out, so one entry serves the same picture and size wherever it is
    // drawn.
    const Key key{texture, from.x, from.y, from.w, from.h, drawn.w, drawn.h};
    auto [it, added] = entries_.try_emplace(key, Entry{nullptr, frame_, frame_, false});
    Entry& entry = it->second;
    entry.lastDrawn = frame_;
    // First drawn in frame 7, a picture is stretched in frame 8 at the earliest; a second draw
    // within frame 7 still goes direct.
    if (!entry.stretched && !entry.failed && entry.firstDrawn != frame_) {
        entry.stretched = Stretch(texture, from, drawn.w, drawn.h);
        entry.failed = entry.stretched == nullptr;
    }
    if (!entry.stretched) {
        SDL_RenderCopyF(renderer_, texture, &from, &target);
        return;
    }
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_GetTextureBlendMode(texture, &blend);
    // Set again at each draw: the held pixels are untinted, and the caller may have changed the
    // look since.
    SDL_SetTextureColorMod(entry.stretched, r, g, b);
    SDL_SetTextureAlphaMod(entry.stretched, a);
    SDL_SetTextureBlendMode(entry.stretched, blend);
    SDL_RenderCopy(renderer_, entry.stretched, nullptr, &drawn);
}

// The renderer's own first step: the source stretched, untinted and unblended, into a texture of
// the drawn size (the stretch follows the source's scale mode).
SDL_Texture* StretchedCopies::Stretch(SDL_Texture* texture, const SDL_Rect& source, int width,
                                      int height) {
    Uint32 format = 0;
    if (SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
    SDL_Texture* stretched =
        SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!stretched) return nullptr;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_GetTextureBlendMode(texture, &blend);
    // With a neutral tint and no blending the source's own pixels arrive, alpha included.
    // Otherwise the tint would count twice, here and in Copy.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    const bool done = SDL_SetRenderTarget(renderer_, stretched) == 0 &&
                      SDL_RenderCopy(renderer_, texture, &source, nullptr) == 0;
    // Undone after a failure too, because Copy goes on to draw with this texture and renderer.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    SDL_SetTextureBlendMode(texture, blend);
    if (!done) {
        SDL_DestroyTexture(stretched);
        return nullptr;
    }
    return stretched;
}

void StretchedCopies::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // frame_ has already gone up: an entry last drawn in frame 10 goes in the call that makes
        // it 130.
        if (frame_ - it->second.lastDrawn >= kKeepFrames) {
            if (it->second.stretched) SDL_DestroyTexture(it->second.stretched);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::sdl
