#pragma once
// Windows register themselves with the scene builder: a window's own builder file holds its
// registration, and the main scene builds every registered window once the HUD stands, so a new
// window is one new file and no list elsewhere changes.
//
//   void BuildOfflineWindow(const WindowSite& site) { ... }
//   const WindowRegistration<OfflineEarning> registered{500, BuildOfflineWindow};
//
// The order key places the window among the others (ascending; equal keys by class name): the
// builders run in that order, which is the order of the holders on the windows' layer and of
// the managers' first-frame hooks. The registrations are made during static initialisation into a
// list that is built on first use, so their files may be initialised in any order; the programs
// take the whole game library (CMakeLists.txt), so that the linker keeps files nothing refers to.
#include <string>
#include <vector>

#include "platform/engine/TypeName.h"

namespace engine {
class Scene;
struct OutsideServices;
}  // namespace engine

namespace Quillmoor::Plus {
struct GameSettings;
}

namespace Quillmoor::Zarvok {

class FlyAniManager;

// What a window's builder may wire itself to.
struct WindowSite {
    engine::Scene& scene;
    const Plus::GameSettings& settings;
    const engine::OutsideServices& outside;
    FlyAniManager& rewardIcons;  // they fly to a window's counters while it is open
    const std::vector<std::string>& bonusCharacters;  // the HUD's pictures of the bonus offer
};

using WindowBuilder = void (*)(const WindowSite& site);

struct RegisteredWindow {
    int order;
    std::string className;  // of the window's manager
    WindowBuilder build;
};

void RegisterWindow(RegisteredWindow window);
// Every registered window, in build order.
std::vector<RegisteredWindow> RegisteredWindows();
void BuildRegisteredWindows(const WindowSite& site);

// A registration, kept in a namespace-scope constant of the window's builder file.
template <class Manager>
struct WindowRegistration {
    WindowRegistration(int order, WindowBuilder build) {
        RegisterWindow({order, engine::ShortTypeName<Manager>(), build});
    }
};

}  // namespace Quillmoor::Zarvok
