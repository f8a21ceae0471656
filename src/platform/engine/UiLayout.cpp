/*
 * Turns the anchors, pivots and scales of the UI hierarchy into screen pixels, and finds the
 * button under a tap from the same rectangles. A rectangle is worked out by climbing from the
 * object to the scene's canvas, then placing each level inside its parent on the way back down, in
 * canvas units with y up. The last step multiplies by the canvas factor and turns y downwards. No
 * result is cached, so each query walks the ancestors again.
 */
#include "UiLayout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "GameObject.h"
#include "Scene.h"
#include "Ui.h"

namespace engine {
namespace {

// A rectangle in canvas units (y up) together with the map from its object's layout space to
// canvas space: canvas = offset + p * scale.
struct Placement {
    // Kept free of local scale, so that children's anchors work on unscaled sizes; offset and
    // scale carry the scaling separately.
    Vec2 min, size;
    Vec2 offset{0, 0}, scale{1, 1};
};

Vec2 Times(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

// In an unscaled 720 by 1280 parent at the origin, a default RectTransform has its pivot point at
// (360, 640) and min at (310, 590). A local scale of 2 makes offset.x -360, so x runs from -360 +
// 310 * 2 = 260 to 460: twice as wide, still centred on 360.
Placement PlaceChild(const Placement& parent, const GameObject& object) {
    const auto* rect = object.GetComponent<RectTransform>();
    Vec2 min, size, pivot{0.5f, 0.5f};
    if (rect != nullptr) {
        const Vec2 anchorLow = parent.min + Times(parent.size, rect->anchorMin);
        const Vec2 anchorHigh = parent.min + Times(parent.size, rect->anchorMax);
        size = (anchorHigh - anchorLow) + rect->sizeDelta;
        pivot = rect->pivot;
        const Vec2 pivotPoint =
            anchorLow + Times(anchorHigh - anchorLow, pivot) + rect->anchoredPosition;
        min = pivotPoint - Times(size, pivot);
    } else {
        min = parent.min + Vec2{object.localPosition().x, object.localPosition().y};
        size = parent.size;
    }
    const Vec2 pivotPoint = min + Times(size, pivot);
    const Vec2 own{object.localScale().x, object.localScale().y};
    Placement placed{min, size};
    placed.scale = Times(parent.scale, own);
    // Scaling about the pivot is p * own + pivot * (1 - own); the parent's map applies on top,
    // hence its scale on the shift.
    placed.offset =
        parent.offset + Times(Times(pivotPoint, Vec2{1 - own.x, 1 - own.y}), parent.scale);
    return placed;
}

}  // namespace

float CanvasScaleFactor(const Canvas& canvas, ScreenSize screen) {
    const Vec2 ref = canvas.referenceResolution;
    // Keeps zero and negative sizes out of the logarithms and out of UiScreenRect's division by
    // the factor.
    if (ref.x <= 0 || ref.y <= 0 || screen.width <= 0 || screen.height <= 0) return 1;
    const float byWidth = screen.width / ref.x, byHeight = screen.height / ref.y;
    if (canvas.match <= 0) return byWidth;
    if (canvas.match >= 1) return byHeight;
    // Blending logarithms lets opposite ratios cancel: 2 and 0.5 at match 0.5 give 1, where a
    // plain average gives 1.25.
    return std::exp2(Lerp(std::log2(byWidth), std::log2(byHeight), canvas.match));
}

Rect UiScreenRect(const GameObject& object) {
    const Canvas* canvas = object.scene().canvas();
    if (canvas == nullptr) return {};
    const GameObject& canvasObject = canvas->gameObject();
    std::vector<const GameObject*> chain;  // from the object up to, not including, the canvas
    const GameObject* o = &object;
    for (; o != nullptr && o != &canvasObject; o = o->parent()) chain.push_back(o);
    // The climb went past the root without meeting the canvas. For the canvas object itself the
    // chain is empty and the result is the whole screen.
    if (o == nullptr) return {};

    const ScreenSize screen = object.scene().screen();
    const float factor = CanvasScaleFactor(*canvas, screen);
    Placement placed{{0, 0}, {screen.width / factor, screen.height / factor}};
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) placed = PlaceChild(placed, **it);

    const Vec2 low = placed.offset + Times(placed.min, placed.scale);
    const Vec2 high = placed.offset + Times(placed.min + placed.size, placed.scale);
    // A negative scale swaps the two corners, so they are sorted again to keep width and height
    // from going negative.
    const float left = std::min(low.x, high.x) * factor, right = std::max(low.x, high.x) * factor;
    const float bottom = std::min(low.y, high.y) * factor, top = std::max(low.y, high.y) * factor;
    return {left, screen.height - top, right - left, top - bottom};
}

namespace {

// The active objects of a subtree in hierarchy (drawing) order.
void CollectActive(const GameObject& object, std::vector<const GameObject*>& into) {
    if (!object.activeSelf() || object.destroyed()) return;
    into.push_back(&object);
    for (std::size_t i = 0; i < object.childCount(); ++i) CollectActive(*object.GetChild(i), into);
}

}  // namespace

namespace {

// Grows `bounds` by the rectangles of the pictures and texts of `object`'s subtree.
void EncloseShown(const GameObject& object, Rect& bounds) {
    if (object.destroyed()) return;
    if (object.GetComponent<Image>() || object.GetComponent<Text>()) {
        const Rect rect = UiScreenRect(object);
        const float left = std::min(bounds.x, rect.x), top = std::min(bounds.y, rect.y);
        const float right = std::max(bounds.x + bounds.width, rect.x + rect.width);
        const float bottom = std::max(bounds.y + bounds.height, rect.y + rect.height);
        bounds = {left, top, right - left, bottom - top};
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) EncloseShown(*object.GetChild(i), bounds);
}

}  // namespace

Rect UiSubtreeRect(const GameObject& object) {
    Rect bounds = UiScreenRect(object);
    EncloseShown(object, bounds);
    return bounds;
}

Button* TopmostButtonAt(Scene& scene, Vec2 screen) {
    const Canvas* canvas = scene.canvas();
    if (canvas == nullptr) return nullptr;
    std::vector<const GameObject*> drawn;
    CollectActive(canvas->gameObject(), drawn);
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        const GameObject& object = **it;
        Button* button = object.GetComponent<Button>();
        const bool live = button != nullptr && button->isActiveAndEnabled() && button->interactable;
        const Image* image = object.GetComponent<Image>();
        const bool catches = image != nullptr && image->enabled() && image->raycastTarget;
        // A button needs no picture to be hit. One that refuses taps but has a raycast target
        // picture still ends the search with null.
        if ((live || catches) && UiScreenRect(object).Contains(screen))
            return live ? button : nullptr;
    }
    return nullptr;
}

}  // namespace engine
