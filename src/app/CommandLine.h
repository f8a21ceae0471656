#pragma once
// The executable's flags, parsed in one place.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quillmoor::Zarvok {

// What one run of the executable does; every flag belongs to the modes in which it means something.
enum class RunMode { Desktop, Headless, PrintSave, ExportSave, ImportSave };

struct CommandLine {
    RunMode mode = RunMode::Desktop;
    double seconds = 0;  // game time to run; 0 = until closed (desktop) / 10 s (headless)
    std::optional<double> startTime;  // wall clock at launch, time base seconds
    std::optional<std::uint64_t> seed;
    std::string dataDir;  // empty = the per-user data directory
    // Headless: the autoplay strategy that presses and drags ("simple", "player"); empty: none.
    std::string autoplay;
    std::string saveFile;  // export / import: the JSON file of the save
    std::string script;    // headless: the steps to play instead of a stretch of time
    std::string record;    // desktop: the player's inputs are written here as a script
    std::string language;  // the device's and the window's; a member name; empty = the system's
    // The desktop client's window.
    std::string window = "540x960";  // width x height in screen units, e.g. "720x1280"
    bool fullscreen = false;
    std::string screenshot;  // with seconds or frames: the last frame as PNG
    int frames = 0;          // frames to run; 0 = no limit
    // Desktop: buttons pressed by their operation ("Class.Operation"), each as soon as it is shown,
    // in this order (screenshots of windows that open on a tap).
    std::vector<std::string> presses;
    bool verbose = false;  // the developer's log lines too
    std::string program;   // argv[0], as the player started it
};

// The longest run a command line may ask for: a week of game time (at 60 frames a second).
inline constexpr double kMaxRunSeconds = 7 * 24 * 3600;
inline constexpr int kMaxRunFrames = static_cast<int>(kMaxRunSeconds) * 60;

// Parses argv; on --help, --version or an error it prints and returns the exit code to use. A flag
// that means nothing in the chosen mode is an error, not silently ignored.
std::optional<int> ParseCommandLine(int argc, const char* const* argv, CommandLine& out);

}  // namespace Quillmoor::Zarvok
