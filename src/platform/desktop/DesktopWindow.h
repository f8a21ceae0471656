#pragma once
// The game's window and its renderer: portrait, resizable (the picture is letterboxed), titled
// "Zarvok", with the game's icon when the assets have one (pictures/icon.png). The renderer
// syncs to the display when the driver can; vsync() says whether it does.
//
// Full screen is the desktop's own, except on an X display without a window manager: there
// nobody carries out the request, yet SDL would take the window for display-sized and draw
// (and map the mouse) for a size it does not have. There the window is placed over the whole
// display itself, borderless, and put back where it was afterwards.
#include <SDL2/SDL_render.h>
#include <SDL2/SDL_video.h>

#include <string>

#include "platform/desktop/DesktopOptions.h"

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
    bool Managed() const;  // a window manager frames the window and carries out full screen
    void CoverDisplay();
    void Uncover();

    Log& log_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = false;
    bool covering_ = false;   // placed over the display by hand
    SDL_Rect beforeCover_{};  // where the window was before
};

}  // namespace engine::sdl
