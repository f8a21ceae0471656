/*
 * Hands a text, up to its first null character, to SDL's clipboard.
 */
#include "platform/desktop/SdlClipboard.h"

#include <SDL2/SDL_clipboard.h>
#include <SDL2/SDL_error.h>

namespace engine::sdl {

bool SetClipboardText(const std::string& text, std::string& error) {
    if (SDL_SetClipboardText(text.c_str()) == 0) return true;
    error = SDL_GetError();
    return false;
}

}  // namespace engine::sdl
