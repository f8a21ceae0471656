/*
 * Loads a picture when its path is first asked for and returns the stored result from then on. Get
 * calls Load, which finds the file and has Decode make the texture and work out how opaque it is,
 * or falls back to one shared placeholder. The plain pictures come from MakeSolid when first
 * needed.
 */
#include "platform/desktop/TextureCache.h"

#include <SDL2/SDL_image.h>

#include "platform/desktop/AssetLookup.h"
#include "platform/desktop/OpaqueCore.h"
#include "platform/desktop/PictureDrawing.h"
#include "platform/engine/Log.h"

namespace engine::sdl {

TextureCache::TextureCache(SDL_Renderer* renderer, const Resources& resources, Log& log)
    : renderer_(renderer), resources_(resources), log_(log) {}

TextureCache::~TextureCache() {
    // Paths that fell back share the placeholder's texture, which is destroyed once below; doing
    // it here too would free it twice.
    for (auto& [path, picture] : pictures_)
        if (!picture.placeholder) SDL_DestroyTexture(picture.texture);
    if (white_.texture) SDL_DestroyTexture(white_.texture);
    if (placeholder_.texture) SDL_DestroyTexture(placeholder_.texture);
}

const TextureCache::Picture& TextureCache::Get(const std::string& path) {
    if (auto it = pictures_.find(path); it != pictures_.end()) return it->second;
    // The fallback is stored under the path too, so a missing file is searched for and logged
    // once. An unordered_map keeps its elements in place as it grows, so references handed out
    // earlier stay valid.
    return pictures_.emplace(path, Load(path)).first->second;
}

const TextureCache::Picture& TextureCache::White() {
    // A failed attempt leaves the texture null, so the next call tries again.
    if (!white_.texture) white_ = MakeSolid(255, 255, 255, 4);
    return white_;
}

TextureCache::Picture TextureCache::Load(const std::string& path) {
    std::string problem = "not found";
    if (const auto file = FindAsset(resources_, path, "pictures", {".png", ".jpg"})) {
        // Decode replaces the text in problem when it fails, so the log tells an unreadable file
        // from one not found.
        if (Picture picture = Decode(*file, problem); picture.texture) return picture;
    }
    log_.Error("Picture \"" + path + "\" " + problem + "; drawing a placeholder");
    if (!placeholder_.texture) {
        placeholder_ = MakeSolid(255, 0, 255, kPlaceholderSize);
        // Set before the copy is returned, since the destructor goes by this flag in each copy.
        placeholder_.placeholder = true;
    }
    return placeholder_;
}

namespace {

// True when every pixel at least `border` pixels inside the edges has full alpha.
bool MiddleIsOpaque(SDL_Surface* surface, int border) {
    // A 100x60 picture with a border of 20 leaves 60x20 to check; with 30 no row is left, which
    // counts as not opaque.
    const int w = surface->w - 2 * border, h = surface->h - 2 * border;
    if (w <= 0 || h <= 0) return false;
    // RGBA32 names the byte order, so alpha is the fourth byte of a pixel on every platform.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return false;
    bool opaque = true;
    for (int y = border; opaque && y < border + h; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = border; x < border + w; ++x)
            if (row[4 * x + 3] != 255) {
                opaque = false;
                break;
            }
    }
    SDL_FreeSurface(rgba);
    return opaque;
}

}  // namespace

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
    // A palette can carry alpha in its entries and a colour key makes pixels transparent, so
    // having no alpha mask is not enough.
    picture.opaque =
        surface->format->Amask == 0 && !surface->format->palette && !SDL_HasColorKey(surface);
    picture.opaqueMiddle =
        picture.opaque || MiddleIsOpaque(surface, SliceBorder(picture.width, picture.height));
    // Like the middle above, this needs the surface, so both come before it is freed. In an opaque
    // file the inner rectangle is the whole picture, hence 0.
    picture.opaqueInset = picture.opaque ? std::optional<int>(0) : OpaqueInset(surface);
    SDL_FreeSurface(surface);
    // Width and height are already filled in here; Load recognises the failure by the null
    // texture.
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
