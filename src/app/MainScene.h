#pragma once
// The main scene: every object, template, holder, window and wiring of the game. The executable
// and the tests build it with this one function, so a test drives the same wiring a player does.
// `outside` names the outside SDKs; one left null gets a null service (NullOutsideServices.h).
#include <functional>
#include <memory>

#include "platform/services/OutsideServices.h"

namespace engine {
class Scene;
}

namespace Quillmoor::Plus {
struct GameSettings;
}

namespace Quillmoor::Zarvok {

struct EconomyTables;

// Reads the settings file (config/game.json) itself; the second form takes settings already read,
// and the economy tables too where the executable read them before it opened the save.
void BuildMainScene(engine::Scene& scene, const engine::OutsideServices& outside);
void BuildMainScene(engine::Scene& scene, const engine::OutsideServices& outside,
                    const Plus::GameSettings& settings,
                    std::shared_ptr<const EconomyTables> tables = {});

// BuildMainScene with `outside` bound, in the form the headless game and the desktop client take.
std::function<void(engine::Scene&)> MainSceneBuilder(engine::OutsideServices outside);
// The back key (Esc, the phone's back button): closes the window on top through its own close
// control; false when there was nothing to close.
bool PressBack(engine::Scene& scene);

}  // namespace Quillmoor::Zarvok
