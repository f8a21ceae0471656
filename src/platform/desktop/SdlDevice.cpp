/*
 * Shows a web address through the given opener or else xdg-open, and logs the reason on failure.
 */
#include "platform/desktop/SdlDevice.h"

#include "platform/engine/Log.h"

namespace engine::sdl {

bool SdlDevice::HandOn(const std::string& url) {
    std::string error;
    if (opener_ ? opener_(url, error) : launcher_.Start("xdg-open", {url}, error)) return true;
    log_.Error("Cannot open " + url + ": " + error);
    return false;
}

}  // namespace engine::sdl
