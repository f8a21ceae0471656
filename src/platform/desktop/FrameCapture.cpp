/*
 * Copies the renderer's current output into a surface the caller owns, and can write that surface
 * out as PNG. Both functions report failure through the return value and put the reason in
 * `error`, which success leaves untouched.
 */
#include "platform/desktop/FrameCapture.h"

#include <SDL2/SDL_image.h>

namespace engine::sdl {

SurfacePtr ReadFrame(SDL_Renderer* renderer, std::string& error) {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
        error = std::string("no picture to read: ") + SDL_GetError();
        return nullptr;
    }
    // The surface and the read below name the same format, so the pixels land without conversion;
    // the pitch goes along because rows may be padded.
    SurfacePtr frame(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!frame) {
        error = std::string("out of memory for the picture: ") + SDL_GetError();
        return nullptr;
    }
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, frame->pixels,
                             frame->pitch) != 0) {
        error = std::string("cannot read the picture: ") + SDL_GetError();
        return nullptr;
    }
    return frame;
}

bool SaveFrameAsPng(SDL_Renderer* renderer, const std::filesystem::path& file, std::string& error) {
    // A failed read has already filled in `error`, so it is passed on as it is.
    SurfacePtr frame = ReadFrame(renderer, error);
    if (!frame) return false;
    if (IMG_SavePNG(frame.get(), file.string().c_str()) != 0) {
        error = "cannot write " + file.string() + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace engine::sdl
