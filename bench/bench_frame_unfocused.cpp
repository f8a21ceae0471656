// The client's CPU while its window is visible but not focused (an idle game left open beside
// other work) against its CPU while focused, on the later board, paced as a player's client is
// (window-less drivers): focused first, then the focus taken away by the same event a window
// manager sends. The process's CPU time (all threads) is read at the ends of both spans, and the
// game's fixed steps are counted, which must keep to real time in both. Goal: unfocused at most
// 0.55 times focused.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <string>

#include "app/MainScene.h"
#include "bench_cpu_share.h"
#include "bench_frame_board.h"
#include "platform/desktop/DesktopClient.h"
#include "platform/engine/Scene.h"

namespace {

using namespace zarvok_bench;

constexpr Uint64 kWarmUpMs = 2000, kSpanMs = 4000;

struct Span {
    Reading from;
    std::uint64_t stepsFrom = 0;
    int framesFrom = 0;
    double cpu = -1, stepsPerSecond = 0, framesPerSecond = 0;

    void Start(const engine::Scene& scene, int frames) {
        from = Now();
        stepsFrom = scene.time().frameCount();
        framesFrom = frames;
    }
    void End(const engine::Scene& scene, int frames) {
        const Reading to = Now();
        const double seconds = to.wallSeconds - from.wallSeconds;
        cpu = CpuShare(from, to);
        stepsPerSecond = static_cast<double>(scene.time().frameCount() - stepsFrom) / seconds;
        framesPerSecond = (frames - framesFrom) / seconds;
    }
};

struct Shares {
    Span focused, unfocused;
    std::string problem;
};

Shares Measure() {
    LaterBoardSave save;
    engine::sdl::DesktopOptions options = LaterBoardClient(save);
    enum class Phase { WarmUp, Focused, Unfocused } phase = Phase::WarmUp;
    const Uint64 launched = SDL_GetTicks64();
    int frames = 0;
    Shares shares;
    options.onFrame = [&](engine::Scene& scene, SDL_Renderer* renderer) {
        ++frames;
        const Uint64 elapsed = SDL_GetTicks64() - launched;
        switch (phase) {
            case Phase::WarmUp:
                if (elapsed < kWarmUpMs) return true;
                shares.problem = MainScreenProblem();
                SavePicture(renderer, "frame_unfocused_board");
                shares.focused.Start(scene, frames);
                phase = Phase::Focused;
                return shares.problem.empty();
            case Phase::Focused:
                if (elapsed < kWarmUpMs + kSpanMs) return true;
                shares.focused.End(scene, frames);
                PushWindowEvent(SDL_RenderGetWindow(renderer), SDL_WINDOWEVENT_FOCUS_LOST);
                shares.unfocused.Start(scene, frames);
                phase = Phase::Unfocused;
                return true;
            case Phase::Unfocused:
                if (elapsed < kWarmUpMs + 2 * kSpanMs) return true;
                shares.unfocused.End(scene, frames);
                if (std::string problem = MainScreenProblem(); !problem.empty())
                    shares.problem = problem;
                return false;
        }
        return false;
    };
    if (engine::sdl::RunDesktop(options, Quillmoor::Zarvok::MainSceneBuilder({})) != 0) return {};
    return shares;
}

void BM_CpuUnfocusedAgainstFocused(benchmark::State& state) {
    Shares shares;
    for (auto _ : state) {
        shares = Measure();
        state.SetIterationTime(kSpanMs / 1000.0);
    }
    if (!shares.problem.empty() || shares.unfocused.cpu < 0) {
        state.SkipWithError(shares.problem.empty() ? "the client did not run through both spans"
                                                   : shares.problem.c_str());
        return;
    }
    state.counters["focused_cpu_pct"] = 100 * shares.focused.cpu;
    state.counters["unfocused_cpu_pct"] = 100 * shares.unfocused.cpu;
    state.counters["ratio"] = shares.unfocused.cpu / shares.focused.cpu;
    state.counters["focused_fps"] = shares.focused.framesPerSecond;
    state.counters["unfocused_fps"] = shares.unfocused.framesPerSecond;
    state.counters["focused_steps_per_s"] = shares.focused.stepsPerSecond;
    state.counters["unfocused_steps_per_s"] = shares.unfocused.stepsPerSecond;
}
BENCHMARK(BM_CpuUnfocusedAgainstFocused)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
