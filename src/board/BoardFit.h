#pragma once
// Where the board camera looks so that no mat lies under the HUD: the board keeps the camera size
// of its table when some height of the screen has room for it, with the camera moved up or down
// so the board sits in that room as near the screen's middle as it can; only when no height has
// room does the camera see more (the mats get smaller) until one does. Pure arithmetic on screen
// rectangles, shared by the board and its tests.
#include <vector>

#include "platform/engine/UiLayout.h"
#include "platform/engine/Vec.h"

namespace Quillmoor::Zarvok::BoardFit {

// A mat's picture, its level badge included, in board units (160 pixels at 100 per unit).
inline constexpr float kMatSize = 1.6f;

// Half the width and half the height of the block of `matCount` mats, in board units.
engine::Vec2 HalfExtent(int matCount);

struct CameraFit {
    float size;     // orthographic size
    float centreY;  // camera's y in board units; the board's block is centred on y = 0
};

// The camera that shows a board of `halfExtent` on a `screen` (pixels) clear of every rectangle
// of `keepOut` (screen pixels), starting from `tableSize`. When even ten times the table size
// finds no room, the table size at the middle.
CameraFit Fit(engine::Vec2 halfExtent, engine::Vec2 screen,
              const std::vector<engine::Rect>& keepOut, float tableSize);

}  // namespace Quillmoor::Zarvok::BoardFit
