#pragma once
// Reading back what the renderer drew, before it is presented: as a surface (tests look at its
// pixels) or straight into a PNG file (--screenshot).
#include <SDL2/SDL_render.h>

#include <filesystem>
#include <memory>
#include <string>

namespace engine::sdl {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The renderer's whole output in RGBA32; null (with `error` set) when it cannot be read.
SurfacePtr ReadFrame(SDL_Renderer* renderer, std::string& error);
bool SaveFrameAsPng(SDL_Renderer* renderer, const std::filesystem::path& file, std::string& error);

}  // namespace engine::sdl
