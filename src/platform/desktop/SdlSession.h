#pragma once
// SDL's video and event subsystems and the font and picture libraries, for the life of the
// desktop client (audio is SdlAudio's). A machine without a display is told apart from one
// where a window-less driver was asked for: SDL quietly falls back to its offscreen driver when
// no display answers, which would run the game invisibly, so that fallback counts as no display
// unless SDL_VIDEODRIVER named it. With no display named in the environment at all (DISPLAY,
// WAYLAND_DISPLAY) SDL is not started: its probing would only print complaints of its own.
#include <string>

namespace engine::sdl {

// Asks for the window-less drivers, unless the environment names others: offscreen video, the
// software renderer without framebuffer acceleration (stable memory, the same pixels everywhere)
// and dummy audio. For tests, benchmarks and CI; call before the session starts.
void PreferWindowlessDrivers();

class SdlSession {
public:
    SdlSession();
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

    bool hasDisplay() const { return hasDisplay_; }
    bool ok() const { return failure_.empty(); }
    const std::string& failure() const { return failure_; }  // why it cannot run

private:
    bool video_ = false, fonts_ = false, pictures_ = false;
    bool hasDisplay_ = false;
    std::string failure_;
};

}  // namespace engine::sdl
