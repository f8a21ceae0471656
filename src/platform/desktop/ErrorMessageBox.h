#pragma once
// A message the player must see before the game can run, in a window of its own; for players who
// start the game without a terminal.
#include <string>

namespace engine::sdl {

// Shows `message` and waits until the player closes it; false when no window could be shown.
bool ShowErrorMessageBox(const std::string& title, const std::string& message);

}  // namespace engine::sdl
