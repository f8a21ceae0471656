#pragma once
// The pieces of the HUD's part of the main scene that live in files of their own (the windows
// register themselves: WindowRegistry.h).
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace Quillmoor::Plus {
struct GameSettings;
}

namespace Quillmoor::Zarvok {

// The corner of promoted apps as a row of the HUD's left `column`, its centre `rowY` under the
// column's top; shown only when the settings unlock it.
void BuildPromotionCorner(engine::Scene& scene, engine::GameObject& column, float rowY,
                          const Plus::GameSettings& settings);
// The tutorial's two pointers: one over `buyButton`, one sliding between the first two mats.
void BuildTutorialObjects(engine::Scene& scene, engine::GameObject& buyButton);

}  // namespace Quillmoor::Zarvok
