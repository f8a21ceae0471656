#pragma once
// The desktop device: the standard one, plus opening web addresses in the system browser. Only
// http and https addresses are opened; anything else (a file, a custom scheme) is refused with a
// log line, since links come from data files.
#include <string>
#include <string_view>

#include "platform/Device.h"

namespace engine {
class Log;
}

namespace engine::sdl {

class SdlDevice final : public StandardDevice {
public:
    SdlDevice(Preferences& prefs, Random& random, std::string language, Log& log)
        : StandardDevice(prefs, random, std::move(language), &log), log_(log) {}
    void OpenURL(const std::string& url) override;
    static bool IsWebAddress(std::string_view url);

private:
    Log& log_;
};

}  // namespace engine::sdl
