#pragma once
// The desktop frame loop. Each turn: take the window's events (input goes to the scene, which
// routes it during its frame), run one scene frame with the real time since the last one, draw
// it, present it, and wait out the rest of the frame when the display does not pace us. While the
// window is minimised or has lost focus the game is paused: the scene hears
// ApplicationPause(true), the sound holds, no frames run, and the loop sleeps in SDL_WaitEvent
// until the window is back. Closing the window, a scripted end, or the game's own quit runs
// ApplicationQuit.
#include <SDL2/SDL_events.h>

#include "platform/GameTime.h"
#include "platform/sdl/DesktopOptions.h"
#include "platform/sdl/PointerInput.h"

namespace engine {
class Device;
class Log;
class Preferences;
class Scene;
}  // namespace engine

namespace engine::sdl {

class DesktopWindow;
class SdlAudio;
class SdlRenderer;

class DesktopLoop {
public:
    DesktopLoop(Scene& scene, DesktopWindow& window, SdlRenderer& renderer, SdlAudio& audio,
                const DesktopOptions& options, Log& log)
        : scene_(scene),
          window_(window),
          renderer_(renderer),
          audio_(audio),
          options_(options),
          log_(log),
          pointer_(scene) {}
    // Runs until the game ends; the process exit code (0, or 1 when the screenshot failed).
    int Run();

private:
    enum class Turn { Continue, Quit };
    Turn Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleKey(const SDL_KeyboardEvent& event);
    void UpdatePause();
    Ticks NextDelta();
    bool ScriptedEndReached() const;
    void WaitForNextFrame(Uint64 frameStart) const;
    int Finish(int exitCode);

    Scene& scene_;
    DesktopWindow& window_;
    SdlRenderer& renderer_;
    SdlAudio& audio_;
    const DesktopOptions& options_;
    Log& log_;
    PointerInput pointer_;
    bool minimised_ = false, unfocused_ = false, paused_ = false;
    bool redraw_ = false;  // the paused window needs its last frame drawn again
    Uint64 lastCounter_ = 0;
    Ticks elapsed_ = 0;
    int frames_ = 0;
};

}  // namespace engine::sdl
