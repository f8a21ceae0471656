// The desktop client's first frame after a change of language on the later board (every label
// laid out, shaped and drawn anew, the new script's faces opened) against its steady frames in
// that language afterwards, in one run from English. Goal: the first frame at most 2 times a
// steady one.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "app/MainScene.h"
#include "bench_frame_board.h"
#include "platform/Localization.h"
#include "platform/Scene.h"
#include "platform/sdl/DesktopClient.h"
#include "shell/Language.h"

namespace {

using namespace zarvok_bench;
using Clock = std::chrono::steady_clock;
using Quillmoor::Plus::Language;

constexpr int kWarmUpFrames = 240;  // the start-up and the loading screen are over by then
constexpr int kSettleFrames = 30;   // after the change, before the steady frames are timed
constexpr int kSteadyFrames = 300;

struct Timings {
    double firstMs = 0, steadyMs = 0;
    std::string problem;
};

Timings Measure(Language language) {
    LaterBoardSave save;
    engine::sdl::DesktopOptions options = LaterBoardClient(save);
    options.stepPerFrame = true;
    options.unpaced = true;
    Timings timings;
    int frame = 0;
    Clock::time_point last;
    std::vector<double> steady;
    const std::string code(Quillmoor::Plus::Locale(language).code);
    options.onFrame = [&](engine::Scene&, SDL_Renderer* renderer) {
        ++frame;
        const Clock::time_point now = Clock::now();
        const double ms = std::chrono::duration<double, std::milli>(now - last).count();
        last = now;
        if (frame < kWarmUpFrames) return true;
        if (frame == kWarmUpFrames) {
            timings.problem = MainScreenProblem();
            if (!Quillmoor::Plus::ChangeLanguage(language)) timings.problem = "no " + code;
            last = Clock::now();  // the change itself is the player's tap, not the frame
            return timings.problem.empty();
        }
        if (frame == kWarmUpFrames + 1) timings.firstMs = ms;
        if (frame > kWarmUpFrames + kSettleFrames) steady.push_back(ms);
        if (static_cast<int>(steady.size()) < kSteadyFrames) return true;
        std::ranges::sort(steady);
        timings.steadyMs = steady[steady.size() / 2];
        if (engine::Localization::instance->currentLanguage() != code)
            timings.problem = "the frames were not drawn in " + code;
        else if (std::string problem = MainScreenProblem(); !problem.empty())
            timings.problem = problem;
        SavePicture(renderer, "frame_language_change_" + code);
        return false;
    };
    if (engine::sdl::RunDesktop(options, Quillmoor::Zarvok::MainSceneBuilder({})) != 0) return {};
    return timings;
}

void BM_FirstFrameAfterLanguageChange(benchmark::State& state, Language language) {
    Timings timings;
    for (auto _ : state) {
        timings = Measure(language);
        state.SetIterationTime(timings.firstMs / 1000);
    }
    if (!timings.problem.empty() || timings.steadyMs <= 0) {
        state.SkipWithError(timings.problem.empty() ? "the client did not run"
                                                    : timings.problem.c_str());
        return;
    }
    state.counters["first_ms"] = timings.firstMs;
    state.counters["steady_ms"] = timings.steadyMs;
    state.counters["ratio"] = timings.firstMs / timings.steadyMs;
}
BENCHMARK_CAPTURE(BM_FirstFrameAfterLanguageChange, japanese, Language::Japanese)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstFrameAfterLanguageChange, arabic, Language::Arabic)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstFrameAfterLanguageChange, thai, Language::Thai)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstFrameAfterLanguageChange, german, Language::German)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
