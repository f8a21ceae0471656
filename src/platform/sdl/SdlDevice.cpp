/*
 * Starts the opener program with the address; a failed start is logged, not reported to the
 * caller.
 */
#include "platform/sdl/SdlDevice.h"

#include "platform/Log.h"

namespace engine::sdl {

void SdlDevice::HandOn(const std::string& url) {
    std::string error;
    if (!launcher_.Start(opener_, {url}, error)) log_.Error("Cannot open " + url + ": " + error);
}

}  // namespace engine::sdl
