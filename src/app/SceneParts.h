#pragma once
// The main scene is built in parts, one per area of the game, in this order. Managers find each
// other through their static instances at run time; a part hands the few objects a later part
// wires to it, rather than that part finding them by name.
#include <memory>
#include <string>
#include <vector>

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
struct EconomyTables;

// What the board's part made that the HUD's part points at its counters and keeps clear of.
struct BoardParts {
    FlyAniManager& rewardIcons;
    AxeMatsManager& mats;
};

// data store and economy tables (those given, else read from the assets folder)
void BuildStateObjects(engine::Scene& scene, std::shared_ptr<const EconomyTables> tables);
// texts, tips, sound, loading screen, and the managers that talk to the outside services
void BuildShellObjects(engine::Scene& scene, const engine::OutsideServices& outside,
                       const Plus::GameSettings& settings);
// reminders and the analytics start-up
void BuildRemindersAndAnalytics(engine::Scene& scene, const Plus::GameSettings& settings,
                                const engine::OutsideServices& outside);
BoardParts BuildBoardObjects(
    engine::Scene& scene,
    const Plus::GameSettings& settings);  // camera, mats, axes, boxes, pools, effects
// What the HUD's part made that the windows point at.
struct HudParts {
    const std::vector<std::string>& bonusCharacters;  // the bonus button's pictures
};

// HUD and tutorial pointers; then every window that registered itself (WindowRegistry.h)
HudParts BuildHudObjects(engine::Scene& scene, const Plus::GameSettings& settings,
                         const BoardParts& board);
// the share service's manager
void BuildSharing(engine::Scene& scene, const Plus::GameSettings& settings,
                  const engine::OutsideServices& outside);

}  // namespace Quillmoor::Zarvok
