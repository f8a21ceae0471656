#pragma once
// The desktop clipboard, through SDL (the video subsystem must be running).
#include <string>

namespace engine::sdl {

// False with `error` set when SDL could not take the text.
bool SetClipboardText(const std::string& text, std::string& error);

}  // namespace engine::sdl
