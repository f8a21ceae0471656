#pragma once
// Draws the UI canvas over the board, in hierarchy order (later objects on top), skipping
// inactive objects and disabled components. Rectangles come from the engine's UI layout. An
// image is drawn simple (stretched), nine-sliced or filled by its fill amount; a slider cuts its
// fill picture to its value (both fill from the left, from the right in right-to-left
// languages); a text is drawn in the face of the current language's
// script, made smaller when it would not fit its box (TextFit.h). Buttons are just the images they
// sit on. What lies under an opaque picture covering the whole screen (the loading screen) is not
// drawn at all, the board included, so its pictures are not even read while it is up.
#include <SDL2/SDL_render.h>

#include <functional>
#include <utility>
#include <vector>

#include "platform/desktop/Letterbox.h"
#include "platform/engine/UiLayout.h"
#include "platform/text/TextLayoutCache.h"
#include "platform/text/TextScript.h"

namespace engine {
class GameObject;
class Image;
class Scene;
class Text;
}  // namespace engine

namespace engine::sdl {

class StretchedCopies;
class TextPainter;
class TextureCache;

class UiPainter {
public:
    // A label drawn in the last frame: its box and where its text went, in output pixels, and
    // its layout (until the next frame ends).
    struct DrawnText {
        const Text* text;
        SDL_FRect box;
        SDL_FRect drawn;
        SDL_FRect inked;  // the part of `drawn` with ink
        const FittedLayout* layout;
        int smallest;  // the readable floor of its size in pixels
    };
    UiPainter(SDL_Renderer* renderer, TextureCache& textures, StretchedCopies& stretched,
              TextPainter& texts)
        : renderer_(renderer), textures_(textures), stretched_(stretched), texts_(texts) {}
    // Sets up the frame; true when an opaque picture covers the whole screen, hiding the board.
    bool Begin(const Scene& scene, const Letterbox& output, Script script);
    // The output pixels that the opaque part of a picture still to be drawn will cover (a
    // window's panel), so what is drawn now may leave them out; empty when there are none.
    const SDL_Rect& hiddenLater() const { return beforeOccluder_ ? hidden_ : kNothingHidden; }
    // `drawOver` runs right after the canvas's `boardOverAfter` subtree is drawn.
    void Draw(const Scene& scene, const std::function<void()>& drawOver = {});
    const std::vector<DrawnText>& drawnTexts() const { return drawnTexts_; }

private:
    const GameObject* FindCover(const GameObject& object);
    void FindOccluder(const GameObject& object);
    SDL_Rect OpaquePixelsOf(const GameObject& object);
    bool Covers(const GameObject& object);
    void DrawObject(const GameObject& object);
    void DrawImage(const Image& image, SDL_FRect rect);
    Color LookOf(Color color) const;
    void DrawText(const Text& text, SDL_FRect rect, float uiScale);
    SDL_FRect ToOutput(Rect screenRect) const;
    float FillShareOf(const GameObject& object) const;  // 1 unless it is a slider's fill

    SDL_Renderer* renderer_;
    TextureCache& textures_;
    StretchedCopies& stretched_;  // the pictures' copies at their drawn sizes
    TextPainter& texts_;
    Letterbox output_;
    Script script_ = Script::Latin;
    bool rightToLeft_ = false;  // bars fill from the right
    float unitsToPixels_ = 1;   // canvas units to output pixels
    float canvasScale_ = 1;     // the canvas object's own scale, which the layout leaves out
    std::vector<std::pair<const GameObject*, float>> fills_;
    std::vector<DrawnText> drawnTexts_;
    const GameObject* overAfter_ = nullptr;
    const std::function<void()>* drawOver_ = nullptr;
    const GameObject* cover_ = nullptr;  // drawing starts here (null: from the canvas)
    // The picture whose opaque part hides the most, and that part; drawing before it leaves out
    // what lies wholly inside.
    static constexpr SDL_Rect kNothingHidden{};
    static constexpr float kLeastOccluderShare = 0.1f;  // of the output's area
    const GameObject* occluder_ = nullptr;
    SDL_Rect hidden_{};
    bool beforeOccluder_ = false;
    bool drawing_ = true;
    bool pressed_ = false;  // inside a held button: its pictures are drawn darker
};

}  // namespace engine::sdl
