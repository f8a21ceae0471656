/*
 * Paints a canvas's tree of objects in two passes. Begin takes the frame's scale, script and
 * slider fills, then looks for a cover, whose picture hides the whole output, or failing that for
 * an occluder, the object with the largest opaque patch. Draw then walks the tree, parents before
 * children, and leaves out what these hide. The passes share members, among them bare pointers
 * into the tree, so Begin has to run before Draw, with the tree unchanged in between.
 */
#include "platform/desktop/UiPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/desktop/OpaqueCore.h"
#include "platform/desktop/PictureDrawing.h"
#include "platform/desktop/TextPainter.h"
#include "platform/desktop/TextureCache.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Ui.h"

namespace engine::sdl {

bool UiPainter::Begin(const Scene& scene, const Letterbox& output, Script script) {
    cover_ = nullptr;
    const Canvas* canvas = scene.canvas();
    if (!canvas || !canvas->gameObject().activeInHierarchy()) return false;
    output_ = output;
    script_ = script;
    rightToLeft_ = FontNeeds(script).rightToLeft;
    unitsToPixels_ = CanvasScaleFactor(*canvas, scene.screen()) * output.scale();
    const float canvasScale = canvas->gameObject().lossyScale().x;
    // DrawObject divides by this, so a canvas scaled to zero counts as 1.
    canvasScale_ = canvasScale != 0 ? canvasScale : 1;

    fills_.clear();
    std::vector<Slider*> sliders;
    canvas->gameObject().GetComponentsInChildren(sliders);
    for (const Slider* slider : sliders) {
        if (!slider->fillRect || !slider->enabled()) continue;
        const float range = slider->maxValue - slider->minValue;
        // A slider from 10 to 50 standing at 20 fills (20 - 10) / 40 = 0.25 of its rectangle. An
        // empty range gives 0 instead of a division by zero.
        fills_.emplace_back(slider->fillRect,
                            range > 0 ? (slider->value() - slider->minValue) / range : 0);
    }
    // Covers reads fills_ and output_, so both have to be set by now.
    cover_ = FindCover(canvas->gameObject());
    occluder_ = nullptr;
    hidden_ = {};
    // Under a cover nothing before it is drawn anyway (nor are its pictures read).
    if (!cover_) FindOccluder(canvas->gameObject());
    beforeOccluder_ = occluder_ != nullptr;
    return cover_ != nullptr;
}

void UiPainter::Draw(const Scene& scene, const std::function<void()>& drawOver) {
    const Canvas* canvas = scene.canvas();
    if (!canvas || !canvas->gameObject().activeInHierarchy()) return;
    // With a cover, drawing stays off until DrawObject reaches it.
    drawing_ = cover_ == nullptr;
    drawnTexts_.clear();
    overAfter_ = canvas->boardOverAfter;
    drawOver_ = &drawOver;
    DrawObject(canvas->gameObject());
    // The function belongs to the caller, so the pointer is not kept beyond this walk.
    drawOver_ = nullptr;
}

// The last object, in drawing order, whose picture hides everything drawn before it. The walk
// runs backwards, so the only pictures it reads are ones drawn anyway.
const GameObject* UiPainter::FindCover(const GameObject& object) {
    if (!object.activeSelf()) return nullptr;
    // A parent is drawn before its children and the last child on top, so the search takes the
    // children from last to first and the object itself at the end. An inactive object rules out
    // its whole subtree.
    for (std::size_t i = object.childCount(); i-- > 0;)
        if (const GameObject* later = FindCover(*object.GetChild(i))) return later;
    return Covers(object) ? &object : nullptr;
}

bool UiPainter::Covers(const GameObject& object) {
    const Image* image = object.GetComponent<Image>();
    if (!image || !image->enabled() || image->type != Image::Type::Simple || image->color.a < 1 ||
        image->sprite.empty() || object.rotation() != 0 || FillShareOf(object) < 1)
        return false;
    const SDL_FRect rect = ToOutput(UiScreenRect(object));
    // Lets rounding leave a picture slightly short: on an output from 0 to 1920, one from 0.4 to
    // 1919.6 still covers, one starting at 0.6 does not.
    const float slack = 0.5f;  // output pixels
    if (rect.x > output_.left() + slack || rect.y > output_.top() + slack ||
        rect.x + rect.w < output_.left() + output_.width() - slack ||
        rect.y + rect.h < output_.top() + output_.height() - slack)
        return false;
    // Asked last because Get may load the file; a picture that fails the tests above is not read
    // here.
    return textures_.Get(image->sprite).opaque;
}

void UiPainter::FindOccluder(const GameObject& object) {
    if (!object.activeSelf()) return;
    const SDL_Rect pixels = OpaquePixelsOf(object);
    // hidden_ starts empty, so an object without opaque pixels cannot replace it. Of two equal
    // patches the one drawn earlier stays.
    if (static_cast<long>(pixels.w) * pixels.h > static_cast<long>(hidden_.w) * hidden_.h) {
        occluder_ = &object;
        hidden_ = pixels;
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) FindOccluder(*object.GetChild(i));
}

// The output pixels the object's picture covers with fully opaque ones (empty: none for sure).
SDL_Rect UiPainter::OpaquePixelsOf(const GameObject& object) {
    const Image* image = object.GetComponent<Image>();
    if (!image || !image->enabled() || image->type == Image::Type::Filled || image->color.a < 1 ||
        image->sprite.empty() || object.rotation() != 0 || FillShareOf(object) < 1)
        return {};
    const TextureCache::Picture& picture = textures_.Get(image->sprite);
    const bool sliced = image->type == Image::Type::Sliced;
    // opaqueInset is tested for being there, not for its size: 0 is a valid margin and means the
    // whole picture is opaque.
    if (sliced ? !picture.opaqueMiddle : !picture.opaqueInset) return {};
    const SDL_FRect rect = ToOutput(UiScreenRect(object));
    // Small pictures (buttons, icons) hide too little to be worth leaving anything out for.
    if (rect.w * rect.h < kLeastOccluderShare * output_.width() * output_.height()) return {};
    // A sliced picture's opaque middle is copied unblended (DrawSliced): it overwrites all it
    // is drawn on, its edges included.
    if (sliced) return OverwrittenPixels(MiddleOf(picture, rect, unitsToPixels_));
    return CoveredPixels(rect, picture.width, picture.height, *picture.opaqueInset);
}

SDL_FRect UiPainter::ToOutput(Rect screenRect) const {
    // The corner is converted as a point but the size is only scaled, so the area's offset does
    // not get into width and height.
    const Vec2 topLeft = output_.SceneToArea({screenRect.x, screenRect.y});
    return {topLeft.x, topLeft.y, screenRect.width * output_.scale(),
            screenRect.height * output_.scale()};
}

float UiPainter::FillShareOf(const GameObject& object) const {
    for (const auto& [fill, share] : fills_)
        if (fill == &object) return share;
    // An object that is no slider's fill counts as full, so callers can multiply by the share
    // without asking.
    return 1;
}

void UiPainter::DrawObject(const GameObject& object) {
    if (!object.activeSelf()) return;
    // Both switches come before the drawing, so the cover itself is painted and the occluder is
    // not tested against its own patch.
    if (&object == cover_) drawing_ = true;
    if (&object == occluder_) beforeOccluder_ = false;
    const Button* button = object.GetComponent<Button>();
    // Just the outermost held button sets pressed_, and the same call clears it after the
    // children. If a held button nested in it did so too, the shade would end early for the
    // objects after it.
    const bool pressedHere = button != nullptr && button->held() && !pressed_;
    if (pressedHere) pressed_ = true;
    const Image* image = object.GetComponent<Image>();
    const Text* text = object.GetComponent<Text>();
    if (drawing_ && ((image && image->enabled()) || (text && text->enabled()))) {
        const SDL_FRect rect = ToOutput(UiScreenRect(object));
        if (image && image->enabled()) {
            // A slider's fill grows from the side its language reads from.
            const float width = rect.w * FillShareOf(object);
            // With a share of 0.25, a rectangle at 100 and 200 wide is filled 50 wide: from 100
            // when reading left to right, from 250 when reading right to left.
            DrawImage(*image,
                      {rightToLeft_ ? rect.x + rect.w - width : rect.x, rect.y, width, rect.h});
        }
        // The text comes after the image to lie on top of it, and gets the full rectangle, not the
        // filled part. Its scale is relative to the canvas: 3 on a canvas of 2 gives 1.5.
        if (text && text->enabled()) DrawText(*text, rect, object.lossyScale().x / canvasScale_);
    }
    // The children are walked even while drawing_ is off, as the cover may lie deeper in the tree.
    for (std::size_t i = 0; i < object.childCount(); ++i) DrawObject(*object.GetChild(i));
    if (pressedHere) pressed_ = false;
    // Runs after the object's whole subtree, so its drawing lies over that and under the objects
    // that follow. While the cover is still to come it is skipped.
    if (&object == overAfter_ && drawing_ && drawOver_ && *drawOver_) (*drawOver_)();
}

Color UiPainter::LookOf(Color color) const {
    if (!pressed_) return color;
    constexpr float kPressedShade = 0.7f;
    // Alpha is left as it is, so a pressed button gets darker but no more transparent.
    return {color.r * kPressedShade, color.g * kPressedShade, color.b * kPressedShade, color.a};
}

void UiPainter::DrawImage(const Image& image, SDL_FRect rect) {
    if (rect.w <= 0 || rect.h <= 0) return;
    const float angle = -image.gameObject().rotation();
    if (image.sprite.empty() && image.type == Image::Type::Simple && angle == 0) {
        // A backdrop or a plain panel.
        DrawRectangle(renderer_, rect, LookOf(image.color), hiddenLater());
        return;
    }
    // Tested before the picture is fetched, so a hidden image returns before Get would have to
    // load its file.
    if (HiddenUnder(hiddenLater(), rect, angle)) return;
    const TextureCache::Picture& picture =
        image.sprite.empty() ? textures_.White() : textures_.Get(image.sprite);
    switch (image.type) {
        case Image::Type::Sliced:
            DrawSliced(stretched_, picture, rect, unitsToPixels_, LookOf(image.color));
            return;
        case Image::Type::Filled:
            DrawFilled(stretched_, picture, rect, image.fillAmount, LookOf(image.color),
                       rightToLeft_);
            return;
        case Image::Type::Simple:
            break;
    }
    if (angle == 0) {
        DrawPicture(stretched_, picture.texture, rect, LookOf(image.color));
        return;
    }
    // A turned picture goes to the renderer directly, about its centre, because
    // StretchedCopies::Copy takes no angle.
    Placement placement;
    placement.rect = rect;
    placement.pivot = {rect.w / 2, rect.h / 2};
    placement.angle = angle;
    DrawPicture(renderer_, picture.texture, placement, LookOf(image.color));
}

void UiPainter::DrawText(const Text& text, SDL_FRect rect, float uiScale) {
    if (text.text().empty() || uiScale == 0) return;
    TextLook look;
    // Size 15 at 1.5 pixels per unit is 22.5 and rounds to 23; a tiny text still gets one pixel.
    look.pixelSize = std::max(1, static_cast<int>(std::lround(text.fontSize * unitsToPixels_)));
    look.smallest = ReadablePixels(unitsToPixels_);
    look.bold = text.bold;
    look.align = text.align;
    look.script = text.language.empty() ? script_ : ScriptOfLanguage(text.language);
    // TextPainter draws nothing at a scale of zero or less, so a label flipped by a negative scale
    // is drawn with its absolute value.
    const auto drawn = texts_.Draw(text.text(), look, rect, std::abs(uiScale), text.color, true);
    // The layout pointer lives until TextPainter::EndFrame, so this list must not be read for it
    // after that. A text that drew nothing is listed too, with a null layout.
    drawnTexts_.push_back({&text, rect, drawn.covered, drawn.inked, drawn.layout, look.smallest});
}

}  // namespace engine::sdl
