// (a) The game's own CPU per frame on the later board: components, earning cycles and their
// popups, tweens, routines, the boost watcher and the HUD refreshes — the whole scene frame,
// without any drawing — against the 16.7 ms budget of a 60 fps frame. Goal: at most 5 %.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "app/MainScene.h"
#include "bench_frame_board.h"
#include "platform/engine/HeadlessGame.h"
#include "platform/engine/Scene.h"
#include "state/GameDataManager.h"

namespace {

using namespace zarvok_bench;

void BM_GameFrameOfSixteenEarningAxes(benchmark::State& state) {
    auto store = engine::MakeMemoryPreferences();
    FillLaterBoard(*store);
    engine::HeadlessOptions options;
    options.startTime = kBoardStart;
    options.seed = 1;
    engine::HeadlessGame game(Quillmoor::Zarvok::MainSceneBuilder({}), std::move(store), options);
    game.Advance(3);  // past the start-up: every axe cycles, popups rise, the boost plays
    // Headless: no pixels to save, but the screen is checked all the same.
    if (const std::string problem = MainScreenProblem(); !problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    const std::size_t objectsBefore = game.scene().ObjectCount();
    const std::uint64_t framesBefore = game.scene().time().frameCount();
    const double coinsBefore = Quillmoor::Zarvok::GameDataManager::Get().coins;

    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        game.RunFrames(1);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double msPerFrame = seconds * 1000 / static_cast<double>(state.iterations());
    // Every measured frame ran, and the board earned through them (a payout every 0.71 s).
    const bool earned = Quillmoor::Zarvok::GameDataManager::Get().coins > coinsBefore;
    if (game.scene().time().frameCount() - framesBefore !=
            static_cast<std::uint64_t>(state.iterations()) ||
        (state.iterations() >= 60 && !earned)) {
        state.SkipWithError("the game stopped or its board earned nothing while measured");
        return;
    }
    if (const std::string problem = MainScreenProblem(); !problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    state.counters["ms_per_frame"] = msPerFrame;
    state.counters["share_of_budget_pct"] = 100 * msPerFrame / kFrameBudgetMs;
    state.counters["objects_added"] =
        static_cast<double>(game.scene().ObjectCount() - objectsBefore);
}
BENCHMARK(BM_GameFrameOfSixteenEarningAxes)->Unit(benchmark::kMicrosecond)->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
