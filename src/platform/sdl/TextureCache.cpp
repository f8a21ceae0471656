/*
 * Loads a picture at the first request for its path and hands out the same texture afterwards.
 * Load finds the file and Decode turns it into a texture; when either fails, the path is stored
 * with a copy of one shared placeholder, so the failing file is not tried again. Those copies hold
 * the same texture handle, and the destructor uses their flag to skip them and free it once.
 */
#include "platform/sdl/TextureCache.h"

#include <SDL2/SDL_image.h>

#include "platform/Log.h"
#include "platform/sdl/AssetLookup.h"

namespace engine::sdl {

TextureCache::TextureCache(SDL_Renderer* renderer, const Resources& resources, Log& log)
    : renderer_(renderer), resources_(resources), log_(log) {}

TextureCache::~TextureCache() {
    for (auto& [path, picture] : pictures_)
        if (!picture.placeholder) SDL_DestroyTexture(picture.texture);
    if (white_.texture) SDL_DestroyTexture(white_.texture);
    if (placeholder_.texture) SDL_DestroyTexture(placeholder_.texture);
}

const TextureCache::Picture& TextureCache::Get(const std::string& path) {
    if (auto it = pictures_.find(path); it != pictures_.end()) return it->second;
    // An unordered_map keeps its elements in place as it grows and nothing is erased here, so the
    // returned references last as long as the cache.
    return pictures_.emplace(path, Load(path)).first->second;
}

const TextureCache::Picture& TextureCache::White() {
    // Made on first use; if that fails, the texture stays null and the next call tries again.
    if (!white_.texture) white_ = MakeSolid(255, 255, 255, 4);
    return white_;
}

TextureCache::Picture TextureCache::Load(const std::string& path) {
    // Stands when no file is found; Decode replaces it when the file is there but cannot be used.
    std::string problem = "not found";
    if (const auto file = FindAsset(resources_, path, "pictures", {".png", ".jpg"})) {
        if (Picture picture = Decode(*file, problem); picture.texture) return picture;
    }
    log_.Error("Picture \"" + path + "\" " + problem + "; drawing a placeholder");
    if (!placeholder_.texture) {
        placeholder_ = MakeSolid(255, 0, 255, kPlaceholderSize);
        placeholder_.placeholder = true;
    }
    return placeholder_;
}

TextureCache::Picture TextureCache::Decode(const std::filesystem::path& file,
                                           std::string& problem) {
    Picture picture;
    SDL_Surface* surface = IMG_Load(file.string().c_str());
    if (!surface) {
        problem = std::string("unreadable: ") + IMG_GetError();
        return picture;
    }
    picture.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    picture.width = surface->w;
    picture.height = surface->h;
    // A palette or a colour key can make pixels transparent without an alpha mask, so all three
    // are ruled out. UiPainter skips everything under a picture marked opaque, and a wrong true
    // here would leave holes on screen.
    picture.opaque =
        surface->format->Amask == 0 && !surface->format->palette && !SDL_HasColorKey(surface);
    SDL_FreeSurface(surface);
    if (!picture.texture) {
        problem = std::string("cannot become a texture: ") + SDL_GetError();
        return picture;
    }
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(picture.texture, SDL_ScaleModeLinear);
    return picture;
}

TextureCache::Picture TextureCache::MakeSolid(Uint8 r, Uint8 g, Uint8 b, int size) {
    Picture picture;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return picture;
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, r, g, b, 255));
    picture.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    picture.width = size;
    picture.height = size;
    SDL_FreeSurface(surface);
    if (picture.texture) SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
    return picture;
}

}  // namespace engine::sdl
