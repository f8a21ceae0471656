#pragma once
// Where a HUD or window object sits on the board: the centre of its screen rectangle seen through
// the board camera, with z = 0. Bursts and markers that belong to a button are placed with it.
#include "platform/Vec.h"

namespace engine { class GameObject; }

namespace Quillmoor::Zarvok {

// (0, 0, 0) when the scene has no board camera.
engine::Vec3 BoardPointOf(const engine::GameObject& uiObject);

}  // namespace Quillmoor::Zarvok
