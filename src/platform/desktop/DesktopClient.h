#pragma once
// The desktop client: the game in a window, with sound, mouse and touch. RunDesktop opens the
// window, builds the scene with `build` on the desktop services (the save store, the system
// clock, SDL audio, the desktop device), runs the frame loop until the game ends and returns the
// process exit code: 0, 1 when something failed (the window, a screenshot), 2 when there is no
// display (one line on stderr points to --headless and xvfb-run).
#include <filesystem>
#include <functional>

#include "platform/desktop/DesktopOptions.h"

namespace engine {
class Scene;
}

namespace engine::sdl {

using SceneBuilder = std::function<void(Scene&)>;

int RunDesktop(const DesktopOptions& options, const SceneBuilder& build);

}  // namespace engine::sdl
