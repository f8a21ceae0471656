/*
 * Shows a blocking SDL error box without a parent window, so the game's own need not exist yet.
 */
#include "platform/desktop/ErrorMessageBox.h"

#include <SDL2/SDL_messagebox.h>

namespace engine::sdl {

bool ShowErrorMessageBox(const std::string& title, const std::string& message) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(),
                                    nullptr) == 0;
}

}  // namespace engine::sdl
