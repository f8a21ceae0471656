#pragma once
// What the frame benchmarks measure: the later board of bench_later_board.h and the HUD, drawn by
// the desktop client. Each frame benchmark checks that it measured the screen it names and saves
// a picture of it beside itself (bench-pictures/).
#include <SDL2/SDL_render.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench_later_board.h"
#include "board/AxeMatsManager.h"
#include "platform/desktop/DesktopOptions.h"
#include "platform/desktop/FrameCapture.h"
#include "platform/desktop/SdlSession.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"
#include "shell/Popups.h"

namespace zarvok_bench {

// A save file holding the later board, in a folder removed at the end.
class LaterBoardSave {
public:
    LaterBoardSave()
        : folder_(std::filesystem::temp_directory_path() /
                  ("zarvok-bench-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        engine::ConsoleLog log;
        FillLaterBoard(*engine::OpenSqlitePreferences(file().string(), log));
    }
    ~LaterBoardSave() { std::filesystem::remove_all(folder_); }
    LaterBoardSave(const LaterBoardSave&) = delete;
    LaterBoardSave& operator=(const LaterBoardSave&) = delete;
    std::filesystem::path file() const { return folder_ / "zarvok.db"; }

private:
    std::filesystem::path folder_;
};

// The desktop client on that save, window-less, with the game's fixed seed and start time.
inline engine::sdl::DesktopOptions LaterBoardClient(const LaterBoardSave& save) {
    engine::sdl::PreferWindowlessDrivers();
    engine::sdl::DesktopOptions options;
    options.storePath = save.file();
    options.startTime = kBoardStart;
    options.seed = 1;
    return options;
}

// The same client run for timing: one fixed step a frame, and frames not held to the display's
// rate, so a frame's time is what it costs.
inline engine::sdl::DesktopOptions TimedLaterBoardClient(const LaterBoardSave& save) {
    engine::sdl::DesktopOptions options = LaterBoardClient(save);
    options.stepPerFrame = true;
    options.unpaced = true;
    return options;
}

// Reports a measured frame against its yardstick (the counters NAME_ms, YARDSTICK_ms and ratio),
// or skips the benchmark with `problem` (or "the client did not run" when nothing was measured).
inline void ReportFrameRatio(benchmark::State& state, const std::string& problem, const char* name,
                             double ms, const char* yardstick, double yardstickMs) {
    if (!problem.empty() || ms <= 0 || yardstickMs <= 0) {
        state.SkipWithError(problem.empty() ? "the client did not run" : problem.c_str());
        return;
    }
    state.counters[std::string(name) + "_ms"] = ms;
    state.counters[std::string(yardstick) + "_ms"] = yardstickMs;
    state.counters["ratio"] = ms / yardstickMs;
}

// What keeps the scene from being the later board's main screen; "" when it is that screen: 16
// earning axes and no window over them.
inline std::string MainScreenProblem() {
    auto* board = Quillmoor::Zarvok::AxeMatsManager::instance;
    if (!board || board->axeMatsList.size() != kBoardAxes || board->GetEarnNum() <= 0)
        return "the later board did not come up with its 16 earning axes";
    const auto* popups = Quillmoor::Zarvok::Popups::instance;
    if (popups && popups->AnyOpen()) return "a window is open over the board";
    return {};
}

// Writes what the renderer drew to bench-pictures/NAME.png beside the benchmark; false (with a
// line on stderr) when it cannot.
inline bool SavePicture(SDL_Renderer* renderer, const std::string& name) {
    const auto folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bench-pictures";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    std::string error;
    if (engine::sdl::SaveFrameAsPng(renderer, folder / (name + ".png"), error)) return true;
    engine::ConsoleLog().Error("Cannot save the measured frame: " + error);
    return false;
}

}  // namespace zarvok_bench
