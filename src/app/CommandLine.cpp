// Kept apart: the flags library is heavy to compile.
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "platform/WallClock.h"

namespace Quillmoor::Zarvok {

std::optional<int> ParseCommandLine(int argc, char** argv, CommandLine& out) {
    CLI::App app{"Zarvok: an idle merge game of axes."};
    app.set_version_flag("--version", std::string("zarvok ") + ZARVOK_VERSION);
    std::string startTime;
    std::uint64_t seed = 0;
    app.add_option("--data-dir", out.dataDir,
                   "Folder of the saved game (default: the per-user data folder)");
    app.add_flag("--headless", out.headless,
                 "Run without a window on a virtual clock, as fast as possible");
    app.add_option("--seconds", out.seconds,
                   "Game seconds to run, then quit as a player would (which saves)")
        ->check(CLI::NonNegativeNumber);
    auto* start = app.add_option(
        "--start-time", startTime,
        "Wall clock at launch, local time, e.g. 2026-03-05T10:00:00; it runs on from there");
    auto* seedOption =
        app.add_option("--seed", seed, "Seed of the random numbers, for repeatable runs");
    app.add_flag("--autoplay", out.autoplay,
                 "With --headless: a simple player plays through buttons and drags");
    app.add_flag("--print-save", out.printSave,
                 "Print every stored key and value as one JSON object and exit");
    app.add_option("--window", out.window, "Window size, e.g. 720x1280 (default 540x960)");
    app.add_flag("--fullscreen", out.fullscreen,
                 "Start in full screen (F11 or Alt+Enter switches)");
    app.add_option("--screenshot", out.screenshot,
                   "With --seconds or --frames: write the last frame to this PNG");
    app.add_option("--frames", out.frames,
                   "Frames to run, then quit as a player would (which saves)")
        ->check(CLI::PositiveNumber);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    if (*start) {
        out.startTime = engine::ParseIsoLocalTime(startTime);
        if (!out.startTime) {
            std::cerr << "--start-time: expected a local time like 2026-03-05T10:00:00, got \""
                      << startTime << "\"\n";
            return 2;
        }
    }
    if (*seedOption) out.seed = seed;
    if (!out.screenshot.empty() && out.seconds <= 0 && out.frames <= 0) {
        std::cerr
            << "--screenshot needs --seconds or --frames: the frame to write is the last one\n";
        return 2;
    }
    return std::nullopt;
}

}  // namespace Quillmoor::Zarvok
