// What the saves write to the disk in an hour of idle play on the later board of 16 earning axes
// (about 22 payouts a second, each a main tick whose periodic save may commit): the bytes the
// process hands to the file system (the store file and its write-ahead log), read from the
// kernel's count of the process's writes, per hour of game time. Goal: at most 20 MB an hour.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/MainScene.h"
#include "bench_later_board.h"
#include "board/AxeMatsManager.h"
#include "platform/engine/HeadlessGame.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"

namespace {

namespace fs = std::filesystem;
using namespace zarvok_bench;

constexpr double kHourSeconds = 3600;

// Bytes this process has passed to write calls so far (its "wchar" in /proc/self/io).
double BytesWritten() {
    std::ifstream io("/proc/self/io");
    std::string name;
    double value = 0;
    while (io >> name >> value)
        if (name == "wchar:") return value;
    return -1;
}

void BM_DiskPerHourOfSixteenEarningAxes(benchmark::State& state) {
    const fs::path folder =
        fs::temp_directory_path() / ("zarvok-bench-disk-" + std::to_string(::getpid()));
    double megabytes = 0, writtenBefore = 0;
    for (auto _ : state) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        engine::ConsoleLog log;
        auto store = engine::OpenSqlitePreferences((folder / "zarvok.db").string(), log);
        FillLaterBoard(*store);
        engine::HeadlessOptions options;
        options.startTime = kBoardStart;
        options.seed = 1;
        engine::HeadlessGame game(Quillmoor::Zarvok::MainSceneBuilder({}), std::move(store),
                                  options);
        game.Advance(60);  // past the start-up and the first 30 payouts a mat
        auto* board = Quillmoor::Zarvok::AxeMatsManager::instance;
        if (!board || board->axeMatsList.size() != kBoardAxes || board->GetEarnNum() <= 0) {
            state.SkipWithError("the later board did not come up with its 16 earning axes");
            break;
        }
        writtenBefore = BytesWritten();
        game.Advance(kHourSeconds);
        megabytes = (BytesWritten() - writtenBefore) / 1e6;
        game.Quit();
    }
    fs::remove_all(folder);
    if (writtenBefore < 0) {
        state.SkipWithError("the kernel does not count this process's writes");
        return;
    }
    state.counters["MB_per_hour"] = megabytes;
}
BENCHMARK(BM_DiskPerHourOfSixteenEarningAxes)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
