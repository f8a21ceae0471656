#pragma once
// Draws the board: every sprite renderer and particle system on an active object outside the
// UI canvas, through the orthographic main camera, lowest sorting order first and, within one
// order, in hierarchy order. A sprite's world size is its picture's size at kPixelsPerUnit
// picture pixels per world unit, times the object's world scale; negative scale mirrors it.
// Texts on the board (the "+coins" popups) go over everything else, in hierarchy order, at their
// object's position (aligned from it) and at its font size in the object's own units. The canvas
// may lift the highest sorting orders over a part of itself (Canvas::boardOverAfter).
#include <SDL2/SDL_render.h>

#include <vector>

#include "platform/desktop/Letterbox.h"
#include "platform/text/TextScript.h"

namespace engine {
class Camera;
class Component;
class GameObject;
class ParticleSystem;
class Scene;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace engine::sdl {

class ParticleSimulator;
class TextPainter;
class TextureCache;

inline constexpr float kPixelsPerUnit = 100;

class BoardPainter {
public:
    BoardPainter(SDL_Renderer* renderer, TextureCache& textures, ParticleSimulator& particles,
                 TextPainter& texts)
        : renderer_(renderer), textures_(textures), particles_(particles), texts_(texts) {}
    // `output` maps the scene's screen pixels to the renderer's output; `seconds` is the game
    // time the particles advance by; texts are drawn in the faces of `script`. A hidden board
    // (under a full-screen picture) only moves its particles on.
    // Sprites and particles from the canvas's `boardOverOrder` on are kept for DrawOver when the
    // canvas names a part of itself to draw them over.
    // Sprites and particles wholly inside `covered` (output pixels that an opaque picture drawn
    // later covers) are left out.
    void Draw(const Scene& scene, const Letterbox& output, float seconds, Script script,
              bool hidden, const SDL_Rect& covered = {});
    // The sprites and particles Draw kept back, in their order.
    void DrawOver(const Scene& scene, const SDL_Rect& covered = {});

private:
    struct Drawable {
        int sortingOrder;
        const SpriteRenderer* sprite;
        const ParticleSystem* particles;
    };
    void Collect(const GameObject& object);
    void DrawSprite(const SpriteRenderer& sprite, const Camera& camera, float pixelsPerUnit,
                    const SDL_Rect& covered) const;
    void DrawParticles(const ParticleSystem& system, const Camera& camera, float pixelsPerUnit,
                       const SDL_Rect& covered) const;
    void DrawText(const Text& text, const Camera& camera, float pixelsPerUnit, Script script) const;

    SDL_Renderer* renderer_;
    TextureCache& textures_;
    ParticleSimulator& particles_;
    TextPainter& texts_;
    Letterbox output_;
    void DrawRange(const Camera& camera, std::size_t from, std::size_t to,
                   const SDL_Rect& covered) const;

    std::vector<Drawable> drawables_;
    std::size_t overFrom_ = 0;  // drawables_ from here on wait for DrawOver
    bool hidden_ = false;
    float pixelsPerUnit_ = 1;
    std::vector<const Text*> labels_;
};

}  // namespace engine::sdl
