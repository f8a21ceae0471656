#include "platform/sdl/TextCache.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>

#include "platform/sdl/FontLibrary.h"

namespace engine::sdl {
namespace {

int WrappedAlign(Text::Align align) {
    switch (align) {
        case Text::Align::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case Text::Align::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case Text::Align::Center:
            break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, FontLibrary& fonts)
    : renderer_(renderer), fonts_(fonts) {}

TextCache::~TextCache() {
    for (auto& [key, entry] : entries_)
        if (entry.rendered.texture) SDL_DestroyTexture(entry.rendered.texture);
}

const TextCache::Rendered& TextCache::Get(const TextRun& run, const TextLook& look) {
    Key key{run.text, run.script, look.pixelSize, look.bold, look.wrapWidth, look.align};
    auto it = entries_.find(key);
    if (it == entries_.end())
        it = entries_.emplace(std::move(key), Entry{Render(run, look), 0}).first;
    it->second.lastUsed = frame_;
    return it->second.rendered;
}

TextSize TextCache::Measure(const std::vector<TextRun>& runs, int pixelSize, bool bold) {
    TextSize size;
    for (const TextRun& run : runs) {
        const auto key = std::make_tuple(run.text, run.script, pixelSize, bold);
        auto it = measured_.find(key);
        if (it == measured_.end()) {
            TextSize runSize;
            if (TTF_Font* face = fonts_.Get(run.script, pixelSize, bold)) {
                int width = 0, height = 0;
                if (TTF_SizeUTF8(face, run.text.c_str(), &width, &height) == 0)
                    runSize = {static_cast<float>(width), static_cast<float>(height)};
            }
            if (measured_.size() >= kMeasuredKept) measured_.clear();  // changing counters
            it = measured_.emplace(key, runSize).first;
        }
        size.width += it->second.width;
        size.lineHeight = std::max(size.lineHeight, it->second.lineHeight);
    }
    return size;
}

TextCache::Rendered TextCache::Render(const TextRun& run, const TextLook& look) {
    Rendered rendered;
    if (run.text.empty()) return rendered;
    TTF_Font* face = fonts_.Get(run.script, look.pixelSize, look.bold);
    if (!face) return rendered;
    TTF_SetFontWrappedAlign(face, WrappedAlign(look.align));
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(face, run.text.c_str(), white,
                                                          static_cast<Uint32>(look.wrapWidth));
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
