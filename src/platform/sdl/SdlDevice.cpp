#include "platform/sdl/SdlDevice.h"

#include <SDL2/SDL_error.h>
#include <SDL2/SDL_misc.h>

#include <algorithm>
#include <cctype>

#include "platform/Log.h"

namespace engine::sdl {

bool SdlDevice::IsWebAddress(std::string_view url) {
    const auto startsWith = [url](std::string_view scheme) {
        return url.size() > scheme.size() &&
               std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
                   return a == std::tolower(static_cast<unsigned char>(b));
               });
    };
    const bool printable = std::all_of(url.begin(), url.end(), [](char c) {
        return static_cast<unsigned char>(c) > ' ' && c != 0x7f;
    });
    return printable && (startsWith("http://") || startsWith("https://"));
}

void SdlDevice::OpenURL(const std::string& url) {
    if (!IsWebAddress(url)) {
        log_.Error("Refused to open \"" + url + "\": only http and https addresses are opened");
        return;
    }
    StandardDevice::OpenURL(url);
    if (SDL_OpenURL(url.c_str()) != 0) log_.Error("Cannot open " + url + ": " + SDL_GetError());
}

}  // namespace engine::sdl
