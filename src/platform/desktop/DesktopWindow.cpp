/*
 * Opens the SDL window with its renderer and switches full screen on and off. The constructor
 * gives up at the first of the two that fails, logs why and leaves the renderer null, which is
 * what ok() tests. ToggleFullscreen chooses between SDL's desktop full screen and covering the
 * display by hand; covering_ remembers the second way, so that the next toggle undoes it the same
 * way.
 */
#include "platform/desktop/DesktopWindow.h"

#include <SDL2/SDL_image.h>

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace engine::sdl {

DesktopWindow::DesktopWindow(const DesktopOptions& options, const Resources& resources, Log& log)
    : log_(log) {
    // Full screen comes after the window is up, when it is known whether anybody manages it.
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window_ = SDL_CreateWindow("Zarvok", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.window.width, options.window.height, flags);
    if (!window_) {
        log_.Error(std::string("Cannot open the window: ") + SDL_GetError());
        return;
    }
    SDL_SetWindowMinimumSize(window_, 90, 160);
    SetIcon(resources);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    // A second try without asking for vsync, in case that was what the driver refused.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) {
        log_.Error(std::string("Cannot draw in the window: ") + SDL_GetError());
        return;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        // The software renderer claims vsync but does not wait; only trust an accelerated one.
        vsync_ =
            (info.flags & SDL_RENDERER_PRESENTVSYNC) && (info.flags & SDL_RENDERER_ACCELERATED);
        log_.Info(std::string("Drawing with ") + info.name +
                  (vsync_ ? ", synced to the display" : ""));
    }
    if (options.fullscreen) ToggleFullscreen();
}

DesktopWindow::~DesktopWindow() {
    // The renderer draws in the window, so it goes first. Either may be null after a constructor
    // that gave up.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

void DesktopWindow::SetIcon(const Resources& resources) {
    // A missing icon passes in silence; one that exists but cannot be read is logged.
    if (!resources.Exists("pictures/icon.png")) return;
    const auto file = resources.Resolve("pictures/icon.png");
    SDL_Surface* icon = file ? IMG_Load(file->string().c_str()) : nullptr;
    if (!icon) {
        log_.Error(std::string("Cannot read the window icon: ") + IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(window_, icon);
    // SDL keeps its own copy of the icon, so the surface can go.
    SDL_FreeSurface(icon);
}

WindowSize DesktopWindow::size() const {
    WindowSize size;
    SDL_GetWindowSize(window_, &size.width, &size.height);
    return size;
}

int DesktopWindow::refreshRate() const {
    SDL_DisplayMode mode;
    return SDL_GetWindowDisplayMode(window_, &mode) == 0 ? mode.refresh_rate : 0;
}

void DesktopWindow::ToggleFullscreen() {
    if (covering_) {
        Uncover();
        return;
    }
    const bool fullscreen = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Asked only on the way in: a window already in full screen may have no frame, which Managed()
    // would take for nobody managing it.
    if (!fullscreen && !Managed()) {
        CoverDisplay();
        return;
    }
    if (SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        log_.Error(std::string("Cannot switch full screen: ") + SDL_GetError());
}

// Only X has windows that nobody manages; there a managed one has a frame around it.
bool DesktopWindow::Managed() const {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || SDL_strcmp(driver, "x11") != 0) return true;
    int top = 0, left = 0, bottom = 0, right = 0;
    // A title bar of 30 and no other border gives 30, so the window is managed; four zeros or a
    // failed call mean it is not.
    return SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0 &&
           (top | left | bottom | right) != 0;
}

void DesktopWindow::CoverDisplay() {
    SDL_Rect display;
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &display) != 0) {
        log_.Error(std::string("Cannot switch full screen: ") + SDL_GetError());
        return;
    }
    // Saved before the first change, as Uncover has only this rectangle to go back to.
    SDL_GetWindowPosition(window_, &beforeCover_.x, &beforeCover_.y);
    SDL_GetWindowSize(window_, &beforeCover_.w, &beforeCover_.h);
    SDL_SetWindowBordered(window_, SDL_FALSE);
    // Display bounds are in desktop coordinates: right of a display 1920 wide the next one may
    // start at x = 1920, so the window covers the display it is on.
    SDL_SetWindowPosition(window_, display.x, display.y);
    SDL_SetWindowSize(window_, display.w, display.h);
    covering_ = true;
}

void DesktopWindow::Uncover() {
    SDL_SetWindowSize(window_, beforeCover_.w, beforeCover_.h);
    SDL_SetWindowPosition(window_, beforeCover_.x, beforeCover_.y);
    SDL_SetWindowBordered(window_, SDL_TRUE);
    covering_ = false;
}

}  // namespace engine::sdl
