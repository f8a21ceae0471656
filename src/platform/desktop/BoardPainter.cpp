/*
 * Draws the board in up to two passes over one sorted list. Draw collects sprites, particle
 * systems and labels from the scene tree, sorts the first two, moves the particles on and paints
 * up to the split index overFrom_; DrawOver paints the rest. Positions go from the world to the
 * scene's screen through the camera, then to output pixels through the Letterbox. The lists hold
 * plain pointers into the scene, so DrawOver must follow its Draw before any collected object is
 * destroyed.
 */
#include "platform/desktop/BoardPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/desktop/OpaqueCore.h"
#include "platform/desktop/ParticleSimulator.h"
#include "platform/desktop/PictureDrawing.h"
#include "platform/desktop/TextPainter.h"
#include "platform/desktop/TextureCache.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Ui.h"

namespace engine::sdl {

void BoardPainter::Draw(const Scene& scene, const Letterbox& output, float seconds, Script script,
                        bool hidden, const SDL_Rect& covered) {
    const Camera* camera = scene.mainCamera();
    if (!camera || camera->orthographicSize <= 0) return;
    output_ = output;
    drawables_.clear();
    labels_.clear();
    for (std::size_t i = 0; i < scene.rootCount(); ++i) Collect(*scene.GetRoot(i));
    // Must be stable: drawables of equal order stay in the hierarchy order in which Collect found
    // them.
    std::stable_sort(
        drawables_.begin(), drawables_.end(),
        [](const Drawable& a, const Drawable& b) { return a.sortingOrder < b.sortingOrder; });

    const Canvas* canvas = scene.canvas();
    const bool lifted = canvas && canvas->boardOverAfter;
    // Without a lifted part the split lies at the end, which leaves DrawOver an empty range.
    overFrom_ = drawables_.size();
    if (lifted)
        overFrom_ = static_cast<std::size_t>(std::find_if(drawables_.begin(), drawables_.end(),
                                                          [&](const Drawable& d) {
                                                              return d.sortingOrder >=
                                                                     canvas->boardOverOrder;
                                                          }) -
                                             drawables_.begin());
    hidden_ = hidden;
    // The camera shows twice orthographicSize from top to bottom: a screen 1920 high at size 5
    // gives 192 scene pixels per world unit. The Letterbox scale comes on top of this later.
    pixelsPerUnit_ = scene.screen().height / (2 * camera->orthographicSize);
    // Steps all collected systems, also those kept for DrawOver, and comes before the return for a
    // hidden board. DrawOver can therefore paint without advancing time a second time.
    for (const Drawable& drawable : drawables_)
        if (drawable.particles) particles_.Step(*drawable.particles, seconds);
    particles_.ForgetUnstepped();
    if (hidden) return;
    DrawRange(*camera, 0, overFrom_, covered);
    for (const Text* label : labels_) DrawText(*label, *camera, pixelsPerUnit_, script);
}

void BoardPainter::DrawOver(const Scene& scene, const SDL_Rect& covered) {
    const Camera* camera = scene.mainCamera();
    // hidden_ is the value from the last Draw, so both passes leave a hidden board undrawn.
    if (!camera || camera->orthographicSize <= 0 || hidden_) return;
    DrawRange(*camera, overFrom_, drawables_.size(), covered);
}

void BoardPainter::DrawRange(const Camera& camera, std::size_t from, std::size_t to,
                             const SDL_Rect& covered) const {
    for (std::size_t i = from; i < to && i < drawables_.size(); ++i) {
        const Drawable& drawable = drawables_[i];
        if (drawable.sprite)
            DrawSprite(*drawable.sprite, camera, pixelsPerUnit_, covered);
        else
            DrawParticles(*drawable.particles, camera, pixelsPerUnit_, covered);
    }
}

void BoardPainter::Collect(const GameObject& object) {
    // A canvas cuts off its whole subtree, which keeps the texts inside it out of labels_. An
    // inactive object does the same for its children, while a disabled component below is skipped
    // alone.
    if (!object.activeSelf() || object.GetComponent<Canvas>()) return;
    for (const auto& component : object.components()) {
        if (!component->enabled()) continue;
        if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(component.get()))
            drawables_.push_back({sprite->sortingOrder, sprite, nullptr});
        else if (const auto* system = dynamic_cast<const ParticleSystem*>(component.get()))
            drawables_.push_back({system->sortingOrder, nullptr, system});
        else if (const auto* label = dynamic_cast<const Text*>(component.get()))
            labels_.push_back(label);
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) Collect(*object.GetChild(i));
}

void BoardPainter::DrawSprite(const SpriteRenderer& sprite, const Camera& camera,
                              float pixelsPerUnit, const SDL_Rect& covered) const {
    if (sprite.sprite.empty()) return;
    const TextureCache::Picture& picture = textures_.Get(sprite.sprite);
    const GameObject& object = sprite.gameObject();
    const Vec3 scale = object.lossyScale();
    // Output pixels per picture pixel. With 192 scene pixels per unit and an output scale of 0.5
    // this is 0.96, so a picture 200 pixels wide at object scale 1 is drawn 192 wide.
    const float toOutput = pixelsPerUnit / kPixelsPerUnit * output_.scale();
    const float width = picture.width * std::abs(scale.x) * toOutput;
    const float height = picture.height * std::abs(scale.y) * toOutput;
    if (width <= 0 || height <= 0) return;
    const Vec2 centre = output_.SceneToArea(camera.WorldToScreen(object.position()));
    Placement placement;
    placement.rect = {centre.x - width / 2, centre.y - height / 2, width, height};
    placement.pivot = {width / 2, height / 2};
    placement.angle =
        -object.rotation();  // the board turns counter-clockwise, the screen clockwise
    // The sizes above use the absolute scale, so mirroring is carried by the flips. A flipped
    // sprite on an object with negative x scale is mirrored twice and comes out unflipped.
    placement.flipX = sprite.flipX != (scale.x < 0);
    placement.flipY = scale.y < 0;
    // The rectangle is the unturned one, so the angle has to go into the test as well.
    if (HiddenUnder(covered, placement.rect, placement.angle)) return;
    DrawPicture(renderer_, picture.texture, placement, sprite.color);
}

void BoardPainter::DrawParticles(const ParticleSystem& system, const Camera& camera,
                                 float pixelsPerUnit, const SDL_Rect& covered) const {
    const auto& particles = particles_.ParticlesOf(system);
    if (particles.empty()) return;
    const TextureCache::Picture& picture =
        system.sprite.empty() ? textures_.White() : textures_.Get(system.sprite);
    const float toOutput = pixelsPerUnit * output_.scale();
    for (const auto& particle : particles) {
        const float side = particle.size * toOutput;
        const Vec2 centre = output_.SceneToArea(camera.WorldToScreen(particle.position));
        Color color = system.startColor;
        // Fades evenly over the particle's life: at age 1 of a lifetime of 4, three quarters of
        // the start colour's alpha remain.
        color.a *= 1 - particle.age / system.lifetime;
        Placement placement;
        placement.rect = {centre.x - side / 2, centre.y - side / 2, side, side};
        placement.pivot = {side / 2, side / 2};
        if (HiddenUnder(covered, placement.rect)) continue;
        DrawPicture(renderer_, picture.texture, placement, color);
    }
}

void BoardPainter::DrawText(const Text& text, const Camera& camera, float pixelsPerUnit,
                            Script script) const {
    const GameObject& object = text.gameObject();
    const float pixelSize =
        text.fontSize * std::abs(object.lossyScale().y) * pixelsPerUnit * output_.scale();
    // Texts under one pixel are dropped before rounding, so the size given to the text painter is
    // at least 1.
    if (text.text().empty() || pixelSize < 1) return;
    TextLook look;
    look.pixelSize = static_cast<int>(std::lround(pixelSize));
    look.bold = text.bold;
    look.align = text.align;
    look.script = script;
    look.mirrors = false;  // a payout's amount stays beside its coin
    // A box far wider than any label, placed so that its aligned edge (or middle) is the object.
    const float width = pixelSize * 64;
    const Vec2 anchor = output_.SceneToArea(camera.WorldToScreen(object.position()));
    const float left = anchor.x - LineStart(text.align, false, 0, width, 0);
    // The box reaches one text size above and one below the anchor, which puts the object at its
    // middle height.
    texts_.Draw(text.text(), look, {left, anchor.y - pixelSize, width, 2 * pixelSize}, 1,
                text.color, false);
}

}  // namespace engine::sdl
