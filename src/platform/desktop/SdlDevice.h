#pragma once
// The desktop device: the standard one, whose web addresses go to the desktop's URL opener
// (xdg-open), started with the address as its one argument, never through a shell.
#include <string>

#include "platform/engine/Device.h"
#include "platform/engine/ProgramLauncher.h"

namespace engine {
class Log;
}

namespace engine::sdl {

class SdlDevice final : public StandardDevice {
public:
    // `opener`: the program that shows an address in the user's browser.
    SdlDevice(Preferences& prefs, Random& random, std::string language, Log& log,
              std::string opener = "xdg-open")
        : StandardDevice(prefs, random, std::move(language), &log),
          log_(log),
          opener_(std::move(opener)) {}

protected:
    bool HandOn(const std::string& url) override;

private:
    Log& log_;
    std::string opener_;
    ProgramLauncher launcher_;
};

}  // namespace engine::sdl
