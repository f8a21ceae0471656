#pragma once
// What the frame benchmarks measure: a later board of 16 mats, each with an earning axe (levels
// 1 to 16, so a "+coins" popup rises over every axe every 0.71 s), a speed boost running (the
// boost particles play on every axe) and the HUD, with the tutorial and the day's reward done so
// that no window covers the main screen.
#include <SDL2/SDL_render.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "board/AxeMatsManager.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/sdl/DesktopOptions.h"
#include "platform/sdl/FrameCapture.h"
#include "platform/sdl/SdlSession.h"
#include "screens/Popups.h"

namespace zarvok_bench {

inline constexpr double kBoardStart = 1772704800;  // 2026-03-05 10:00:00
inline constexpr int kBoardAxes = 16;
inline constexpr double kFrameBudgetMs = 1000.0 / 60;

inline void FillLaterBoard(engine::Preferences& store) {
    std::string axes, boxes;
    for (int level = 1; level <= kBoardAxes; ++level) {
        axes += (level > 1 ? "," : "") + std::to_string(level);
        boxes += level > 1 ? ",0" : "0";
    }
    store.SetInt("matCount", kBoardAxes);
    store.SetString("axesString", axes);
    store.SetString("axeBoxString", boxes);
    store.SetInt("lastUnlock", kBoardAxes);
    store.SetInt("playerLevel", 12);
    store.SetInt("guide", 5);
    store.SetString("coins", "250000000");
    store.SetString("speedUpSec", "3600");
    store.SetString("leavingTime", std::to_string(kBoardStart));
    store.SetString("dailyRewardTime", "3_5");
    store.SetInt("dailyRewardCount", 1);
    store.SetInt("firstLoad", 1);
    store.SetInt("AutoShowRate", 1);  // the rate prompt, due past the tenth level, was answered
    store.Flush();
}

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
