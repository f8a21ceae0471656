#pragma once
// The main scene is built in parts, one per area of the game, in this order. Managers find each
// other through their static instances at run time, so the parts do not reference each other.
namespace engine {
class Scene;
struct OutsideServices;
}

namespace Quillmoor::Plus { struct GameSettings; }

namespace Quillmoor::Zarvok {

void BuildStateObjects(engine::Scene& scene);  // data store and economy tables
// texts, tips, sound, loading screen, and the managers that talk to the outside services
void BuildShellObjects(engine::Scene& scene, const engine::OutsideServices& outside);
void BuildBoardObjects(engine::Scene& scene);  // camera, mats, axes, boxes, pools, effects
// HUD, windows, tutorial pointers
void BuildHudObjects(engine::Scene& scene, const Plus::GameSettings& settings);

}  // namespace Quillmoor::Zarvok
