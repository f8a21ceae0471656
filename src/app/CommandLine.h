#pragma once
// The executable's flags, parsed in one place.
#include <cstdint>
#include <optional>
#include <string>

namespace Quillmoor::Zarvok {

struct CommandLine {
    bool headless = false;
    double seconds = 0;  // game time to run; 0 = until closed (desktop) / 10 s (headless)
    std::optional<double> startTime;  // wall clock at launch, time base seconds
    std::optional<std::uint64_t> seed;
    std::string dataDir;  // empty = the per-user data directory
    bool printSave = false;
    bool autoplay = false;  // headless: a simple player presses and drags
    // The desktop client's window.
    std::string window = "540x960";  // width x height in screen units, e.g. "720x1280"
    bool fullscreen = false;
    std::string screenshot;  // with seconds or frames: the last frame as PNG
    int frames = 0;          // frames to run; 0 = no limit
};

// Parses argv; on --help, --version or an error it prints and returns the exit code to use.
std::optional<int> ParseCommandLine(int argc, char** argv, CommandLine& out);

}  // namespace Quillmoor::Zarvok
