#pragma once
// Pictures drawn at another size than their own, kept stretched between frames. The software
// renderer draws a stretched, blended picture in two steps: it stretches it into a new surface
// of the drawn size, then blends that surface in unstretched with the picture's tint. A window's
// rows repeat the same nine-sliced backgrounds, buttons and icons at the same sizes frame after
// frame, so the first step is kept here: a texture of the drawn size holding the stretched
// pixels, blended in with the same tint. The pixels are the same, byte for byte.
//
// Only where that holds and pays: on the software renderer, for smoothly stretched pictures (a
// nearest-pixel stretch is blended in one pass), drawing to the window (no other target), at
// the renderer's own scale, and inside the clip rectangle when one is set (a clip cutting a
// stretched copy changes how the renderer samples it). A picture is kept stretched
// once it was drawn at that size in two frames (an animated size is drawn directly), and dropped
// once it was not drawn for kKeepFrames frames. The textures copied must outlive this cache (the
// pictures of TextureCache do; rendered texts, which come and go, are not copied through it).
#include <SDL2/SDL_render.h>

#include <cstdint>
#include <map>
#include <tuple>

namespace engine::sdl {

class StretchedCopies {
public:
    static constexpr std::uint64_t kKeepFrames = 120;

    explicit StretchedCopies(SDL_Renderer* renderer);
    ~StretchedCopies();
    StretchedCopies(const StretchedCopies&) = delete;
    StretchedCopies& operator=(const StretchedCopies&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    // What SDL_RenderCopyF(renderer, texture, source, target) draws, with the texture's tint
    // and blend mode as they are set now; `source` null is the whole texture.
    void Copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& target);
    void EndFrame();           // drops what was not drawn in the last kKeepFrames frames
    std::size_t kept() const;  // stretched pictures held

private:
    using Key = std::tuple<SDL_Texture*, int, int, int, int, int, int>;  // source, drawn size
    struct Entry {
        SDL_Texture* stretched = nullptr;
        std::uint64_t firstDrawn = 0, lastDrawn = 0;
        bool failed = false;  // the renderer could not make it: drawn directly from then on
    };
    bool Keeps(const SDL_Rect& drawn) const;
    SDL_Texture* Stretch(SDL_Texture* texture, const SDL_Rect& source, int width, int height);

    SDL_Renderer* renderer_;
    bool software_ = false;
    std::map<Key, Entry> entries_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine::sdl
