#pragma once
// Draws the board: every sprite renderer and particle system on an active object outside the
// UI canvas, through the orthographic main camera, lowest sorting order first and, within one
// order, in hierarchy order. A sprite's world size is its picture's size at kPixelsPerUnit
// picture pixels per world unit, times the object's world scale; negative scale mirrors it.
#include <SDL2/SDL_render.h>

#include <vector>

#include "platform/sdl/Letterbox.h"

namespace engine {
class Camera;
class Component;
class GameObject;
class ParticleSystem;
class Scene;
class SpriteRenderer;
}

namespace engine::sdl {

class ParticleSimulator;
class TextureCache;

inline constexpr float kPixelsPerUnit = 100;

class BoardPainter {
public:
    BoardPainter(SDL_Renderer* renderer, TextureCache& textures, ParticleSimulator& particles)
        : renderer_(renderer), textures_(textures), particles_(particles) {}
    // `output` maps the scene's screen pixels to the renderer's output; `seconds` is the game
    // time the particles advance by.
    void Draw(const Scene& scene, const Letterbox& output, float seconds);

private:
    struct Drawable {
        int sortingOrder;
        const SpriteRenderer* sprite;
        const ParticleSystem* particles;
    };
    void Collect(const GameObject& object);
    void DrawSprite(const SpriteRenderer& sprite, const Camera& camera, float pixelsPerUnit) const;
    void DrawParticles(const ParticleSystem& system, const Camera& camera, float pixelsPerUnit) const;

    SDL_Renderer* renderer_;
    TextureCache& textures_;
    ParticleSimulator& particles_;
    Letterbox output_;
    std::vector<Drawable> drawables_;
};

}  // namespace engine::sdl
