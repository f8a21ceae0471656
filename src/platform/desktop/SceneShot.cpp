/*
 * Draws one frame of a scene into a memory surface with SDL's software renderer and saves it
 * through SaveFrameAsPng.
 */
#include "platform/desktop/SceneShot.h"

#include <SDL2/SDL.h>

#include "platform/desktop/FrameCapture.h"
#include "platform/desktop/SdlRenderer.h"
#include "platform/desktop/SdlSession.h"
#include "platform/engine/Scene.h"

namespace engine::sdl {

bool SaveSceneShot(const Scene& scene, const std::filesystem::path& file, std::string& error) {
    const Services& services = scene.services();
    if (services.resources == nullptr || services.log == nullptr) {
        error = "a scene without resources or log cannot be drawn";
        return false;
    }
    // This has to precede the session, whose constructor reads SDL_VIDEODRIVER and gives up when
    // neither a driver nor a display is named.
    PreferWindowlessDrivers();
    SdlSession session;
    if (!session.ok()) {
        error = session.failure();
        return false;
    }
    const ScreenSize size = scene.screen();
    // Declared after the session, the canvas is released before SDL shuts down.
    SurfacePtr canvas(
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_Renderer* renderer = canvas ? SDL_CreateSoftwareRenderer(canvas.get()) : nullptr;
    if (renderer == nullptr) {
        error = std::string("no canvas to draw on: ") + SDL_GetError();
        return false;
    }
    bool saved = false;
    {
        // The inner block ends the painter, and with it its caches, while the renderer they were
        // built on still exists.
        SdlRenderer painter(renderer, *services.resources, *services.log);
        painter.Render(scene, 0);
        saved = SaveFrameAsPng(renderer, file, error);
    }
    SDL_DestroyRenderer(renderer);
    return saved;
}

}  // namespace engine::sdl
