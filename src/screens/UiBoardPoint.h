#pragma once
// Where a HUD or window object sits on the board: the centre of its screen rectangle seen through
// the board camera, with z = 0. Bursts and markers that belong to a button are placed with it.
// Also the UI's own counterpart: moving one UI object over another.
#include "platform/engine/Vec.h"

namespace engine {
class GameObject;
}

namespace Quillmoor::Zarvok {

// (0, 0, 0) when the scene has no board camera.
engine::Vec3 BoardPointOf(const engine::GameObject& uiObject);

// Shifts `uiObject` (a UI object with a layout rectangle) so that its centre lies on the centre
// of `target` on the screen, whatever their parents; nothing for an object without a rectangle.
void PlaceOverUiObject(engine::GameObject& uiObject, const engine::GameObject& target);

}  // namespace Quillmoor::Zarvok
