/*
 * Draws a frame in a fixed order: background, bars, board, UI. The UI painter begins before the
 * board is drawn, because the board needs to know whether it is hidden and what will be hidden
 * later. Text, font and stretched-picture caches are told of the frame's end only after the last
 * drawing. The clip set for a letterboxed frame is lifted again before Render returns.
 */
#include "platform/desktop/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/desktop/PictureDrawing.h"
#include "platform/engine/Device.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Ui.h"
#include "platform/text/Localization.h"

namespace engine::sdl {
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const Resources& resources, Log& log)
    : renderer_(renderer),
      textures_(renderer, resources, log),
      stretched_(renderer),
      fonts_(log),
      textPainter_(renderer, fonts_),
      board_(renderer, textures_, particles_, textPainter_),
      ui_(renderer, textures_, stretched_, textPainter_) {
    // Fills take their alpha into account only with blending switched on; SDL's default for them
    // is to overwrite.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// An initialized Localization decides first, then the device's language; Latin is the fallback
// when there is neither.
Script SdlRenderer::CurrentScript(const Scene& scene) const {
    if (const Localization* texts = Localization::Find(); texts && texts->IsInitialized())
        return ScriptOfLanguage(texts->currentLanguage());
    if (const Device* device = scene.services().device) return ScriptOfLanguage(device->Language());
    return Script::Latin;
}

void SdlRenderer::Render(const Scene& scene, float seconds) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const Letterbox box = Letterbox::Fit(width, height, scene.screen());
    const Color background =
        scene.mainCamera() ? scene.mainCamera()->background : Color{0, 0, 0, 1};
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, ColorChannel(background.r), ColorChannel(background.g),
                           ColorChannel(background.b), 255);
    SDL_RenderClear(renderer_);

    // Bars only where the window's shape differs from the scene's; then nothing may spill on them.
    const SDL_Rect picture{
        static_cast<int>(std::lround(box.left())), static_cast<int>(std::lround(box.top())),
        static_cast<int>(std::lround(box.width())), static_cast<int>(std::lround(box.height()))};
    const bool bars = picture.x > 0 || picture.y > 0 || picture.w < width || picture.h < height;
    if (bars) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        // A picture of 800 by 600 at x 100 in an output of 1000 by 600 gives side bars 100 wide,
        // at x 0 and 900, and top and bottom bars of zero height.
        const SDL_Rect edges[4] = {
            {0, 0, width, picture.y},
            {0, picture.y + picture.h, width, height - picture.y - picture.h},
            {0, picture.y, picture.x, picture.h},
            {picture.x + picture.w, picture.y, width - picture.x - picture.w, picture.h}};
        SDL_RenderFillRects(renderer_, edges, 4);
        SDL_RenderSetClipRect(renderer_, &picture);
    }

    const Script script = CurrentScript(scene);
    const bool boardHidden = ui_.Begin(scene, box, script);
    board_.Draw(scene, box, seconds, script, boardHidden, ui_.hiddenLater());
    // The board's second part goes in as a callback, so the UI painter decides at which point of
    // its own drawing it appears.
    ui_.Draw(scene, [&] { board_.DrawOver(scene, ui_.hiddenLater()); });

    if (bars) SDL_RenderSetClipRect(renderer_, nullptr);
    textPainter_.EndFrame();
    fonts_.EndFrame();
    stretched_.EndFrame();
}

}  // namespace engine::sdl
