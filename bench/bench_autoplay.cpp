// How fast the headless game plays: the autoplay player on the real SQLite store, on a first-start
// board of 4 mats and on a board of 16 mats full of earning axes (levels 1 to 16, so the player
// only watches: from five mats on, buying goes through the shop), reported as game seconds per
// wall second; and the scene's object count along two hours of game time, which must stay flat.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "app/Autoplay.h"
#include "app/HeadlessLoop.h"
#include "app/MainScene.h"
#include "platform/engine/HeadlessGame.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"

namespace {

namespace fs = std::filesystem;
using namespace Quillmoor::Zarvok;

constexpr double kStartTime = 1772704800;  // 2026-03-05 10:00:00
constexpr double kTwoHours = 2 * 3600;

class SilentLog final : public engine::Log {
public:
    void Info(std::string_view) override {}
    void Error(std::string_view) override {}
};

// A fresh save folder, removed afterwards.
class SaveFolder {
public:
    explicit SaveFolder(const std::string& name)
        : dir_(fs::temp_directory_path() /
               ("zarvok-bench-" + std::to_string(::getpid()) + "-" + name)) {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~SaveFolder() { fs::remove_all(dir_); }
    std::string database() const { return (dir_ / "zarvok.db").string(); }

private:
    fs::path dir_;
};

std::unique_ptr<engine::HeadlessGame> StartGame(const SaveFolder& folder, int mats, bool onDisk,
                                                SilentLog& log) {
    auto prefs = onDisk ? engine::OpenSqlitePreferences(folder.database(), log)
                        : engine::MakeMemoryPreferences();
    if (mats > 4) {
        std::string axes;
        for (int level = 1; level <= mats; ++level)
            axes += (level > 1 ? "," : "") + std::to_string(level);
        prefs->SetInt("matCount", mats);
        prefs->SetInt("lastUnlock", mats);
        prefs->SetString("axesString", axes);
        prefs->Flush();
    }
    engine::HeadlessOptions options;
    options.startTime = kStartTime;
    options.seed = 1;
    options.recordSounds = false;
    return std::make_unique<engine::HeadlessGame>(MainSceneBuilder({}), std::move(prefs), options);
}

// Two hours of autoplay on `mats` mats, in one timed stretch, on the SQLite store (second
// argument 1) or, to show what the saves cost, on the memory store (0).
void BM_AutoplayTwoHours(benchmark::State& state) {
    const int mats = static_cast<int>(state.range(0));
    const bool onDisk = state.range(1) != 0;
    for (auto _ : state) {
        SaveFolder folder("autoplay-" + std::to_string(mats));
        SilentLog log;
        auto game = StartGame(folder, mats, onDisk, log);
        Autoplay player(*game);
        std::size_t firstHourObjects = 0;
        const auto wallStart = std::chrono::steady_clock::now();
        const HeadlessRunReport report =
            RunHeadlessFor(*game, kTwoHours, &player, [&](double gameSeconds) {
                if (gameSeconds == kTwoHours / 2) firstHourObjects = game->scene().ObjectCount();
            });
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        state.SetIterationTime(wall);
        state.counters["game_s_per_wall_s"] = report.gameSeconds / wall;
        state.counters["objects_at_1h"] = static_cast<double>(firstHourObjects);
        state.counters["objects_at_2h"] = static_cast<double>(game->scene().ObjectCount());
        state.counters["moves"] = report.moves;
        game->Quit();
    }
}
BENCHMARK(BM_AutoplayTwoHours)
    ->ArgsProduct({{4, 16}, {1, 0}})
    ->ArgNames({"mats", "sqlite"})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
