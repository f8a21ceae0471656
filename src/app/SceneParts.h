#pragma once
// The main scene is built in parts, one per area of the game, in this order. Managers find each
// other through their static instances at run time; a part hands the few objects a later part
// wires to it, rather than that part finding them by name.
namespace engine {
class Scene;
struct OutsideServices;
}  // namespace engine

namespace Quillmoor::Plus {
struct GameSettings;
}

namespace Quillmoor::Zarvok {

class AxeMatsManager;
class FlyAniManager;

// What the board's part made that the HUD's part points at its counters and keeps clear of.
struct BoardParts {
    FlyAniManager& rewardIcons;
    AxeMatsManager& mats;
};

void BuildStateObjects(engine::Scene& scene);  // data store and economy tables
// texts, tips, sound, loading screen, and the managers that talk to the outside services
void BuildShellObjects(engine::Scene& scene, const engine::OutsideServices& outside,
                       const Plus::GameSettings& settings);
// reminders and the analytics start-up
void BuildRemindersAndAnalytics(engine::Scene& scene, const Plus::GameSettings& settings,
                                const engine::OutsideServices& outside);
BoardParts BuildBoardObjects(
    engine::Scene& scene,
    const Plus::GameSettings& settings);  // camera, mats, axes, boxes, pools, effects
// HUD, windows, tutorial pointers
void BuildHudObjects(engine::Scene& scene, const Plus::GameSettings& settings,
                     const BoardParts& board);
// settings, language, rate and link windows, and sharing
void BuildSettingsObjects(engine::Scene& scene, const Plus::GameSettings& settings,
                          const engine::OutsideServices& outside);

}  // namespace Quillmoor::Zarvok
