/*
 * Turns runs of text into textures on demand and hands out references to the stored results. Get
 * renders on a miss and stamps the entry with the current frame number; EndFrame sweeps out stale
 * entries and then advances that number. A reference stays valid until a sweep erases its entry,
 * so callers may hold several while drawing one frame.
 */
#include "platform/sdl/TextCache.h"

#include <SDL2/SDL_ttf.h>

#include "platform/sdl/FontLibrary.h"

namespace engine::sdl {

TextCache::TextCache(SDL_Renderer* renderer, FontLibrary& fonts)
    : renderer_(renderer), fonts_(fonts) {}

// The textures belong to the renderer, so the cache has to go before the renderer is destroyed.
TextCache::~TextCache() {
    for (auto& [key, entry] : entries_)
        if (entry.rendered.texture) SDL_DestroyTexture(entry.rendered.texture);
}

const TextCache::Rendered& TextCache::Get(const TextRun& run, int pixelSize, bool bold) {
    Key key{run.text, run.script, run.rightToLeft, pixelSize, bold};
    auto it = entries_.find(key);
    // An empty or failed result is stored as well, so it is not tried again while its entry lives.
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
    TTF_SetFontDirection(face, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = TTF_RenderUTF8_Blended(face, run.text.c_str(), white);
    if (!surface) return rendered;
    rendered.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    rendered.width = surface->w;
    rendered.height = surface->h;
    SDL_FreeSurface(surface);
    if (rendered.texture) {
        SDL_SetTextureBlendMode(rendered.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(rendered.texture, SDL_ScaleModeLinear);
    }
    return rendered;
}

void TextCache::EndFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // An entry last used in frame 10 survives the sweep of frame 129 and goes in that of frame
        // 130 (130 - 10 = 120).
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
