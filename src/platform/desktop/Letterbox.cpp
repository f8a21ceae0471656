/*
 * Computes the scale and offsets that centre the scene in an area, and maps area points back
 * through them.
 */
#include "platform/desktop/Letterbox.h"

#include <algorithm>

namespace engine::sdl {

Letterbox Letterbox::Fit(int areaWidth, int areaHeight, ScreenSize content) {
    Letterbox box;
    // An empty area or scene leaves the default box, whose zero size makes Contains false
    // everywhere.
    if (areaWidth <= 0 || areaHeight <= 0 || content.width <= 0 || content.height <= 0) return box;
    // The tighter side decides: a 1000x1000 scene in 1920x1080 gets scale 1.08 and side bars of
    // 420.
    box.scale_ = std::min(static_cast<float>(areaWidth) / content.width,
                          static_cast<float>(areaHeight) / content.height);
    box.width_ = content.width * box.scale_;
    box.height_ = content.height * box.scale_;
    box.left_ = (areaWidth - box.width_) / 2;
    box.top_ = (areaHeight - box.height_) / 2;
    return box;
}

Vec2 Letterbox::AreaToScene(Vec2 area) const {
    if (scale_ <= 0) return {};
    return {(area.x - left_) / scale_, (area.y - top_) / scale_};
}

bool Letterbox::Contains(Vec2 area) const {
    return area.x >= left_ && area.x < left_ + width_ && area.y >= top_ && area.y < top_ + height_;
}

// The far edges are included here, though Contains excludes them.
Vec2 Letterbox::ClampToPicture(Vec2 area) const {
    return {std::clamp(area.x, left_, left_ + width_), std::clamp(area.y, top_, top_ + height_)};
}

}  // namespace engine::sdl
