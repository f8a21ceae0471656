#pragma once
// The pieces of the HUD's part of the main scene that live in files of their own.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace Quillmoor::Zarvok {

// The tutorial's two pointers: one over `buyButton`, one sliding between the first two mats.
void BuildTutorialObjects(engine::Scene& scene, engine::GameObject& buyButton);
// The celebration window of a newly reached axe level.
void BuildUnlockWindow(engine::Scene& scene);
void BuildAxeShopWindow(engine::Scene& scene);  // the axe shop with its buff offer
void BuildLevelWindows(engine::Scene& scene);  // the level-up gift and the player info

}  // namespace Quillmoor::Zarvok
