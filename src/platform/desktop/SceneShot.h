#pragma once
// A picture of a scene that runs without a window (a headless game): one frame drawn as the
// desktop client would draw it at the scene's own screen size, written as PNG. SDL is started
// window-less for the length of the call.
#include <filesystem>
#include <string>

namespace engine {
class Scene;
}

namespace engine::sdl {

// False, with `error` set, when SDL, the drawing or the file fails.
bool SaveSceneShot(const Scene& scene, const std::filesystem::path& file, std::string& error);

}  // namespace engine::sdl
