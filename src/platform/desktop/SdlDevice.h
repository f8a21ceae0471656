#pragma once
// The desktop device: the standard one, whose web addresses go to the desktop's URL opener
// (xdg-open), started with the address as its one argument, never through a shell, or to the
// opener it is given (the browser's new tab).
#include <string>

#include "platform/desktop/DesktopOptions.h"
#include "platform/engine/Device.h"
#include "platform/engine/ProgramLauncher.h"

namespace engine {
class Log;
}

namespace engine::sdl {

class SdlDevice final : public StandardDevice {
public:
    // `opener`: what shows an address in the user's browser; empty: xdg-open.
    SdlDevice(Preferences& prefs, Random& random, std::string language, Log& log,
              UrlOpener opener = {})
        : StandardDevice(prefs, random, std::move(language), &log),
          log_(log),
          opener_(std::move(opener)) {}

protected:
    bool HandOn(const std::string& url) override;

private:
    Log& log_;
    UrlOpener opener_;
    ProgramLauncher launcher_;
};

}  // namespace engine::sdl
