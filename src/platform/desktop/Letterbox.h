#pragma once
// Fits the scene's logical screen into a drawable area (the window, or the renderer's output in
// pixels) at the largest uniform scale, centred, with bars on the two remaining sides. Drawing
// maps scene points into the area; input maps area points back into the scene.
#include "platform/engine/Scene.h"
#include "platform/engine/Vec.h"

namespace engine::sdl {

class Letterbox {
public:
    Letterbox() = default;
    static Letterbox Fit(int areaWidth, int areaHeight, ScreenSize content);

    float scale() const { return scale_; }  // area units per scene pixel
    float left() const { return left_; }    // where the scene's top-left lands in the area
    float top() const { return top_; }
    float width() const { return width_; }  // the scene's extent in the area
    float height() const { return height_; }

    Vec2 SceneToArea(Vec2 scene) const {
        return {left_ + scene.x * scale_, top_ + scene.y * scale_};
    }
    Vec2 AreaToScene(Vec2 area) const;
    bool Contains(Vec2 area) const;  // inside the picture, not on a bar
    Vec2 ClampToPicture(Vec2 area) const;

private:
    float scale_ = 1, left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

}  // namespace engine::sdl
