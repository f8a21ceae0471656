#pragma once
// The main scene: every object, template, holder, window and wiring of the game. The executable
// and the tests build it with this one function, so a test drives the same wiring a player does.
// `outside` names the outside SDKs; one left null gets a null service (NullOutsideServices.h).
#include <functional>

#include "platform/OutsideServices.h"

namespace engine {
class Scene;
}

namespace Quillmoor::Plus {
struct GameSettings;
}

namespace Quillmoor::Zarvok {

// Reads the settings file (config/game.json) itself; the second form takes settings already read.
void BuildMainScene(engine::Scene& scene, const engine::OutsideServices& outside);
void BuildMainScene(engine::Scene& scene, const engine::OutsideServices& outside,
                    const Plus::GameSettings& settings);

// BuildMainScene with `outside` bound, in the form the headless game and the desktop client take.
std::function<void(engine::Scene&)> MainSceneBuilder(engine::OutsideServices outside);
// The back key (Esc, the phone's back button): closes the window on top through its own close
// control; false when there was nothing to close.
bool PressBack(engine::Scene& scene);

}  // namespace Quillmoor::Zarvok
