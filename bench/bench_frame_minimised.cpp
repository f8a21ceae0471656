// (d) The client's CPU while its window is minimised, against its CPU while it runs, on the later
// board, paced as a player's client is (60 frames a second, window-less drivers). The window is
// minimised by the same event a window manager sends, and restored a few seconds later from a
// timer; the process's CPU time (all threads: the game, SDL's audio and timers) is read at both
// ends. Goal: about 0 while minimised.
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

constexpr Uint32 kWarmUpMs = 2000, kRunningMs = 2000, kMinimisedMs = 3000;

// Filled by the timer that restores the window, just before it sends the event; the main thread
// reads it after taking that event from SDL's queue, whose lock orders the two.
struct Restore {
    SDL_Window* window = nullptr;
    Reading at;
};

struct Shares {
    double running = -1, minimised = -1;
    int framesWhileMinimised = -1;
    std::string problem;  // why the screen that ran is not the main screen
};

Shares Measure() {
    LaterBoardSave save;
    engine::sdl::DesktopOptions options = LaterBoardClient(save);
    enum class Phase { WarmUp, Running, Minimised } phase = Phase::WarmUp;
    const Uint64 launched = SDL_GetTicks64();
    Reading runningFrom, minimisedFrom;
    Restore restore;
    int framesAtMinimise = 0, frames = 0;
    Shares shares;
    options.onFrame = [&](engine::Scene&, SDL_Renderer* renderer) {
        ++frames;
        const Uint64 elapsed = SDL_GetTicks64() - launched;
        switch (phase) {
            case Phase::WarmUp:
                if (elapsed < kWarmUpMs) return true;
                runningFrom = Now();
                phase = Phase::Running;
                return true;
            case Phase::Running: {
                if (elapsed < kWarmUpMs + kRunningMs) return true;
                minimisedFrom = Now();
                shares.running = CpuShare(runningFrom, minimisedFrom);
                shares.problem = MainScreenProblem();
                SavePicture(renderer, "frame_minimised_running");
                restore.window = SDL_RenderGetWindow(renderer);
                PushWindowEvent(restore.window, SDL_WINDOWEVENT_MINIMIZED);
                SDL_AddTimer(
                    kMinimisedMs,
                    [](Uint32, void* data) -> Uint32 {
                        auto* restoring = static_cast<Restore*>(data);
                        restoring->at = Now();
                        PushWindowEvent(restoring->window, SDL_WINDOWEVENT_RESTORED);
                        return 0;
                    },
                    &restore);
                framesAtMinimise = frames;
                phase = Phase::Minimised;
                return true;
            }
            case Phase::Minimised:
                // No frame runs while minimised: this is the first one after the restore.
                shares.minimised = CpuShare(minimisedFrom, restore.at);
                shares.framesWhileMinimised = frames - framesAtMinimise - 1;
                return false;
        }
        return false;
    };
    if (engine::sdl::RunDesktop(options, Quillmoor::Zarvok::MainSceneBuilder({})) != 0) return {};
    return shares;
}

void BM_CpuWhileMinimised(benchmark::State& state) {
    Shares shares;
    for (auto _ : state) {
        shares = Measure();
        state.SetIterationTime(kMinimisedMs / 1000.0);
    }
    if (shares.minimised < 0) {
        state.SkipWithError("the client did not run through its minimise and restore");
        return;
    }
    if (!shares.problem.empty()) {
        state.SkipWithError(shares.problem.c_str());
        return;
    }
    state.counters["running_cpu_pct"] = 100 * shares.running;
    state.counters["minimised_cpu_pct"] = 100 * shares.minimised;
    state.counters["frames_while_minimised"] = shares.framesWhileMinimised;
}
BENCHMARK(BM_CpuWhileMinimised)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
