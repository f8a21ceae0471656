#pragma once
// The game's window and its renderer: portrait, resizable (the picture is letterboxed), titled
// "Zarvok", with the game's icon when the assets have one (pictures/icon.png). The renderer
// syncs to the display when the driver can; vsync() says whether it does.
#include <SDL2/SDL_render.h>
#include <SDL2/SDL_video.h>

#include <string>

#include "platform/sdl/DesktopOptions.h"

namespace engine {
class Log;
class Resources;
}  // namespace engine

namespace engine::sdl {

class DesktopWindow {
public:
    DesktopWindow(const DesktopOptions& options, const Resources& resources, Log& log);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    Uint32 id() const { return SDL_GetWindowID(window_); }
    bool vsync() const { return vsync_; }
    int refreshRate() const;  // of the window's display; 0 when unknown
    WindowSize size() const;  // in the units of mouse events
    void ToggleFullscreen();

private:
    void SetIcon(const Resources& resources);

    Log& log_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = false;
};

}  // namespace engine::sdl
