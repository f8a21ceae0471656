#pragma once
// Where UI objects land on the screen. The scene's canvas fills the screen; it is laid out in its
// reference resolution scaled by the canvas match rule (a logarithmic blend of the width and
// height ratios, 0 = fit width, 1 = fit height). Each RectTransform places its rectangle inside
// its parent's by anchors, pivot, anchored position and size delta, and scales it (and its
// children) about its pivot by the object's local scale; rotation is ignored. An object without
// a RectTransform fills its parent's rectangle, shifted by its local position.
#include "Vec.h"

namespace engine {

class Button;
class Canvas;
class GameObject;
class Scene;
struct ScreenSize;

// A screen rectangle in pixels, origin top-left, y downwards.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    friend bool operator==(Rect, Rect) = default;
};

// Canvas units to screen pixels.
float CanvasScaleFactor(const Canvas& canvas, ScreenSize screen);

// The object's rectangle on the screen; empty (0, 0, 0, 0) when it is not under the scene's
// canvas.
Rect UiScreenRect(const GameObject& object);

// The smallest rectangle holding the object's rectangle and those of its subtree's pictures and
// texts, active or not: the room a part of the UI may take whatever it shows.
Rect UiSubtreeRect(const GameObject& object);

// The active, interactable button under the screen point that draws on top (the last one in
// hierarchy order), or null. A picture that is a raycast target drawn above it (a window's
// backdrop, the loading screen) catches the tap instead: then null, so no button below is pressed.
Button* TopmostButtonAt(Scene& scene, Vec2 screen);

}  // namespace engine
