/*
 * Turns text runs into white textures with SDL_ttf and hands them out again while the same key is
 * asked for. Get finds or renders the entry and stamps it with frame_, Render cuts off the blank
 * rows found by InkRows, and EndFrame drops entries with an old stamp before it advances frame_.
 */
#include "platform/desktop/TextCache.h"

#include <SDL2/SDL_ttf.h>

#include <utility>

#include "platform/desktop/FontLibrary.h"

namespace engine::sdl {
namespace {

// The first row with ink and the row after the last (equal when there is none) of a rendered
// run: the faces' lines leave room above and below for marks that few texts have.
std::pair<int, int> InkRows(const SDL_Surface& surface) {
    const auto rowHasInk = [&surface](int y) {
        // TTF_RenderUTF8_Blended gives 32-bit pixels, so a Uint32 is one pixel. The pitch counts
        // bytes and may include padding, hence the step in Uint8.
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
        for (int x = 0; x < surface.w; ++x)
            if (row[x] & surface.format->Amask) return true;
        return false;
    };
    // Ink in rows 9 to 30 of 40 gives {9, 31}. Without ink top runs down to 40 and meets bottom
    // there.
    int top = 0, bottom = surface.h;
    while (top < bottom && !rowHasInk(top)) ++top;
    while (bottom > top && !rowHasInk(bottom - 1)) --bottom;
    return {top, bottom};
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, FontLibrary& fonts)
    : renderer_(renderer), fonts_(fonts) {}

TextCache::~TextCache() {
    for (auto& [key, entry] : entries_)
        if (entry.rendered.texture) SDL_DestroyTexture(entry.rendered.texture);
}

// A failed rendering is stored as well and not tried again while its entry lives. Later insertions
// leave the returned reference valid, as map nodes do not move; it ends when EndFrame drops the
// entry.
const TextCache::Rendered& TextCache::Get(const TextRun& run, int pixelSize, bool bold) {
    Key key{run.text, run.script, run.rightToLeft, pixelSize, bold};
    auto it = entries_.find(key);
    if (it == entries_.end())
        it = entries_.emplace(std::move(key), Entry{Render(run, pixelSize, bold), 0}).first;
    it->second.lastUsed = frame_;
    return it->second.rendered;
}

TextCache::Rendered TextCache::Render(const TextRun& run, int pixelSize, bool bold) {
    Rendered rendered;
    if (run.text.empty()) return rendered;
    TTF_Font* face = fonts_.Get(run.script, pixelSize, bold);
    if (!face) return rendered;
    // The direction is a setting of the font that outlasts this call, so it is set before each
    // rendering.
    TTF_SetFontDirection(face, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = TTF_RenderUTF8_Blended(face, run.text.c_str(), white);
    if (!surface) return rendered;
    rendered.width = surface->w;
    rendered.height = surface->h;
    const auto [top, bottom] = InkRows(*surface);
    rendered.inkTop = top;
    rendered.inkHeight = bottom - top;
    if (rendered.inkHeight > 0) {
        // Borrows the full surface's pixels from its first inked row on, so that surface must be
        // freed after this one.
        SDL_Surface* ink = SDL_CreateRGBSurfaceWithFormatFrom(
            static_cast<Uint8*>(surface->pixels) + top * surface->pitch, surface->w,
            rendered.inkHeight, 32, surface->pitch, surface->format->format);
        if (ink) {
            rendered.texture = SDL_CreateTextureFromSurface(renderer_, ink);
            SDL_FreeSurface(ink);
        }
    }
    SDL_FreeSurface(surface);
    if (rendered.texture) {
        SDL_SetTextureBlendMode(rendered.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(rendered.texture, SDL_ScaleModeLinear);
    }
    return rendered;
}

void TextCache::EndFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed >= kKeepFrames) {
            if (it->second.rendered.texture) SDL_DestroyTexture(it->second.rendered.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    ++frame_;
}

}  // namespace engine::sdl
