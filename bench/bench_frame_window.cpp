// The desktop client's frame with a window open over the later board (its dim over the whole
// screen, the panel and its texts), against the main screen's frame just before it was opened, in
// one run, drawn by the software renderer. Goal: with any window open, at most 1.3 times the bare
// board's frame. One benchmark per window, opened by its button as a player opens it.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "app/MainScene.h"
#include "bench_frame_board.h"
#include "platform/desktop/DesktopClient.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Ui.h"

namespace {

using namespace zarvok_bench;
using Clock = std::chrono::steady_clock;

constexpr int kWarmUpFrames = 240;  // the start-up and the loading screen are over by then
constexpr int kMeasuredFrames = 300;
constexpr int kOpeningFrames = 60;  // the window's slide and dim (0.35 s) are over by then

struct Timings {
    double boardMs = 0, windowMs = 0;
    std::string problem;  // why a screen measured is not the one named
};

double MsPerFrame(Clock::time_point since, int frames) {
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count() / frames;
}

Timings Measure(const std::string& opening, const std::string& picture) {
    LaterBoardSave save;
    engine::sdl::DesktopOptions options = TimedLaterBoardClient(save);
    Timings timings;
    int frame = 0;
    Clock::time_point since;
    constexpr int kBoardEnd = kWarmUpFrames + kMeasuredFrames;
    constexpr int kWindowFrom = kBoardEnd + kOpeningFrames;
    options.onFrame = [&](engine::Scene& scene, SDL_Renderer* renderer) {
        ++frame;
        if (frame == kWarmUpFrames) since = Clock::now();
        if (frame < kBoardEnd) return true;
        if (frame == kBoardEnd) {
            timings.boardMs = MsPerFrame(since, kMeasuredFrames);
            timings.problem = MainScreenProblem();
            engine::Button* button = engine::FindActiveButtonByOperation(scene, opening, true);
            if (!button || !button->Press()) timings.problem = "no button " + opening + " to press";
            return timings.problem.empty();
        }
        if (frame == kWindowFrom) since = Clock::now();
        if (frame < kWindowFrom + kMeasuredFrames) return true;
        timings.windowMs = MsPerFrame(since, kMeasuredFrames);
        const auto* popups = Quillmoor::Zarvok::Popups::instance;
        if (!popups || !popups->AnyOpen()) timings.problem = opening + " opened no window";
        SavePicture(renderer, picture);
        return false;
    };
    if (engine::sdl::RunDesktop(options, Quillmoor::Zarvok::MainSceneBuilder({})) != 0) return {};
    return timings;
}

void BM_WindowFrameAgainstBoard(benchmark::State& state, const std::string& opening,
                                const std::string& picture) {
    Timings timings;
    for (auto _ : state) {
        timings = Measure(opening, picture);
        state.SetIterationTime(timings.windowMs / 1000);
    }
    ReportFrameRatio(state, timings.problem, "window", timings.windowMs, "board", timings.boardMs);
}
BENCHMARK_CAPTURE(BM_WindowFrameAgainstBoard, shop, std::string("MainUIManager.OpenAxeShopUI"),
                  std::string("frame_window_shop"))
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowFrameAgainstBoard, settings, std::string("MainUIManager.OpenSettingUI"),
                  std::string("frame_window_settings"))
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowFrameAgainstBoard, speed_up, std::string("MainUIManager.OpenSpeedUpUI"),
                  std::string("frame_window_speed_up"))
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowFrameAgainstBoard, missions, std::string("MainUIManager.OpenMissionUI"),
                  std::string("frame_window_missions"))
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
