#pragma once
// Pictures by resource path, loaded once through the resources (SDL_image) and kept as textures.
// A sprite path names a file the way AssetLookup.h describes ("axes/axe_01" works). A
// picture that is missing or unreadable is reported once and drawn as a magenta square, so a
// gap in the art shows on screen instead of ending the game.
#include <SDL2/SDL_render.h>

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>

namespace engine {
class Log;
class Resources;
}  // namespace engine

namespace engine::sdl {

class TextureCache {
public:
    struct Picture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        bool placeholder = false;
        bool opaque = false;  // the file has no transparency at all (no alpha channel)
        // Every pixel inside the nine-slice corners is fully opaque: a sliced window panel's
        // middle can be copied without blending (same pixels, a fraction of the work).
        bool opaqueMiddle = false;
        // Margin of the picture's fully opaque inner rectangle, in picture pixels (OpaqueCore.h).
        std::optional<int> opaqueInset;
    };
    static constexpr int kPlaceholderSize = 100;

    TextureCache(SDL_Renderer* renderer, const Resources& resources, Log& log);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    const Picture& Get(const std::string& path);
    const Picture& White();  // for images without a picture: a plain rectangle in their colour
    std::size_t size() const { return pictures_.size(); }

private:
    Picture Load(const std::string& path);
    Picture MakeSolid(Uint8 r, Uint8 g, Uint8 b, int size);
    Picture Decode(const std::filesystem::path& file, std::string& problem);

    SDL_Renderer* renderer_;
    const Resources& resources_;
    Log& log_;
    std::unordered_map<std::string, Picture> pictures_;
    Picture white_, placeholder_;
};

}  // namespace engine::sdl
