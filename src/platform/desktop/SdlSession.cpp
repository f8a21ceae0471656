/*
 * Starts SDL, then the font library, then the picture library, and stops at the first failure with
 * the reason in failure_. A flag per library records how far the start got, and the destructor
 * undoes just those steps. PreferWindowlessDrivers works through the environment the constructor
 * reads, so it counts only when called earlier.
 */
#include "platform/desktop/SdlSession.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <cstdlib>
#include <string_view>

#include "platform/desktop/FontLibrary.h"

namespace engine::sdl {

namespace {

// A variable that is set but empty counts as not set.
bool EnvironmentSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

}  // namespace

void PreferWindowlessDrivers() {
    // The final 0 makes setenv keep a value that is already there.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

SdlSession::SdlSession() {
    // Without a display server to talk to, SDL's probing only prints its own complaints.
    if (!EnvironmentSet("SDL_VIDEODRIVER") && !EnvironmentSet("DISPLAY") &&
        !EnvironmentSet("WAYLAND_DISPLAY")) {
        failure_ = "no display";
        return;
    }
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER,
                "1");  // an idle game should not keep the screen awake
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        failure_ = std::string("no display: ") + SDL_GetError();
        return;
    }
    video_ = true;
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const bool windowless = driver == "offscreen" || driver == "dummy";
    if (windowless && !EnvironmentSet("SDL_VIDEODRIVER")) {
        failure_ = "no display";
        return;
    }
    // Set before the libraries start, so a font or picture failure leaves hasDisplay() true while
    // ok() is false.
    hasDisplay_ = true;
    if (TTF_Init() != 0) {
        failure_ = std::string("the font library cannot start: ") + TTF_GetError();
        return;
    }
    fonts_ = true;
    const int wanted = IMG_INIT_PNG | IMG_INIT_JPG;
    // JPEG support is asked for but not required; only missing PNG support is a failure.
    if ((IMG_Init(wanted) & IMG_INIT_PNG) == 0) {
        failure_ = std::string("the picture library cannot read PNG: ") + IMG_GetError();
        return;
    }
    pictures_ = true;
}

SdlSession::~SdlSession() {
    if (pictures_) IMG_Quit();
    // The libraries close in reverse order of their start, with SDL itself last.
    if (fonts_) {
        TTF_Quit();
        ReleaseFontLookup();  // the font lookup's configuration and caches, loaded on the first
                              // text
    }
    if (video_) SDL_Quit();
}

}  // namespace engine::sdl
