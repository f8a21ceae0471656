#pragma once
// How the desktop client runs: the window, where the save and the assets are, and when to stop
// on its own (for screenshots and scripted runs). The executable fills it from its flags.
#include <SDL2/SDL_render.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Preferences.h"

namespace engine {
class Scene;
}

namespace engine::sdl {

class DesktopLoop;

// Shows a web address in the user's browser; false with `error` set when it could not.
using UrlOpener = std::function<bool(const std::string& url, std::string& error)>;

struct WindowSize {
    int width = 540;
    int height = 960;
    friend bool operator==(WindowSize, WindowSize) = default;
};

struct DesktopOptions {
    WindowSize window;
    bool fullscreen = false;
    std::filesystem::path storePath;    // the save database; empty = a store in memory only
    StoreOptions store;                 // the save's backups; empty = none
    std::filesystem::path assetsRoot;   // empty = Resources::FindDefaultRoot()
    std::optional<std::uint64_t> seed;  // empty = a fresh random seed
    std::optional<double>
        startTime;         // wall clock at launch (time base seconds); empty = the device's
    std::string language;  // device language; empty = from the environment
    // Stop after this much game time or this many frames (0 = when the player closes the window),
    // quitting as a player would (the quit hooks run, which save).
    double seconds = 0;
    int frames = 0;
    std::filesystem::path screenshot;  // the last frame is written here as PNG
    // Every drawn frame runs exactly one fixed step, however fast the machine draws (tests and
    // benchmarks that act per frame).
    bool stepPerFrame = false;
    // The player's inputs are written here as a script (the wall clock then moves with the game's
    // fixed steps, so that a headless replay of it sees the very same times).
    std::filesystem::path record;
    bool verbose = false;     // the developer's log lines too
    std::string programName;  // as it was started (argv[0]), for the hints it prints
    bool unpaced = false;     // frames back to back, not waiting for the next display frame
    std::function<void(Scene&)> onBack;  // Esc, the phone's back key
    UrlOpener openUrl;                   // empty: the desktop's URL opener (xdg-open)
    // Called after each frame is drawn, before it is shown: a script that plays through SDL events
    // and looks at the pixels (tests, benchmarks). Returning false ends the game as a player would.
    std::function<bool(Scene&, SDL_Renderer*)> onFrame;
    // Drives the frames and returns the exit code; empty: DesktopLoop::Run, which waits between
    // frames itself (the browser calls the frames from its own animation frame instead).
    std::function<int(DesktopLoop&)> runLoop;
};

// "540x960" → the size; nothing for a malformed text or a side outside 64..16384.
std::optional<WindowSize> ParseWindowSize(std::string_view text);

}  // namespace engine::sdl
