#include "platform/desktop/SdlDevice.h"

#include "platform/engine/Log.h"

namespace engine::sdl {

bool SdlDevice::HandOn(const std::string& url) {
    std::string error;
    if (launcher_.Start(opener_, {url}, error)) return true;
    log_.Error("Cannot open " + url + ": " + error);
    return false;
}

}  // namespace engine::sdl
