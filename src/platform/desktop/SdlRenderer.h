#pragma once
// Draws a scene frame on an SDL renderer: the whole output black, the scene's letterboxed
// picture in the camera's background colour, the board through the main camera, then the UI
// canvas on top. Owns the caches (pictures and their stretched copies, faces, rendered texts) and
// the particles; the caller presents the frame.
#include <SDL2/SDL_render.h>

#include "platform/desktop/BoardPainter.h"
#include "platform/desktop/FontLibrary.h"
#include "platform/desktop/ParticleSimulator.h"
#include "platform/desktop/StretchedCopies.h"
#include "platform/desktop/TextPainter.h"
#include "platform/desktop/TextureCache.h"
#include "platform/desktop/UiPainter.h"
#include "platform/text/TextScript.h"

namespace engine {
class Log;
class Resources;
class Scene;
}  // namespace engine

namespace engine::sdl {

class SdlRenderer {
public:
    SdlRenderer(SDL_Renderer* renderer, const Resources& resources, Log& log);
    // `seconds`: game time the particles advance by (0 to redraw the same moment).
    void Render(const Scene& scene, float seconds);

    TextureCache& textures() { return textures_; }
    TextPainter& texts() { return textPainter_; }
    FontLibrary& fonts() { return fonts_; }
    const UiPainter& ui() const { return ui_; }
    const StretchedCopies& stretched() const { return stretched_; }

private:
    Script CurrentScript(const Scene& scene) const;

    SDL_Renderer* renderer_;
    TextureCache textures_;
    StretchedCopies stretched_;  // of the pictures above, so it goes first
    FontLibrary fonts_;
    TextPainter textPainter_;
    ParticleSimulator particles_;
    BoardPainter board_;
    UiPainter ui_;
};

}  // namespace engine::sdl
