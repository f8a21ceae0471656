// The bare SDL program the client's start-up is measured against (bench_frame_startup): it loads
// the libraries the game loads (SDL with its font, picture and sound libraries, SQLite, ICU,
// fontconfig, libnotify), starts them as the game does — the window with the same renderer, the
// font and picture libraries, the sound device with the game's buffer — presents one empty frame
// and quits, closing the sound device as the game does. Nothing else: no fonts, pictures, sound,
// save or scene.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_mixer.h>
#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <libnotify/notify.h>
#include <sqlite3.h>
#include <unicode/uversion.h>

#include <cstdio>

int main(int, char**) {
    // One call into each library the game links, so that none is left out of the start.
    UVersionInfo icu;
    u_getVersion(icu);
    if (sqlite3_libversion_number() <= 0 || FcGetVersion() <= 0 || notify_is_initted()) return 1;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    if (TTF_Init() != 0 || (IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) & IMG_INIT_PNG) == 0) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("Zarvok", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    const bool sound = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                       Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 512) == 0;
    SDL_PumpEvents();
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    if (sound) Mix_CloseAudio();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
    return 0;
}
