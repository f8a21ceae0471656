// The desktop client's frame while a house video plays (the full-window clip: its picture, the
// axes popping on their glow, the tip, the countdown), against the main screen's frame just
// before it, in one run on the later board: the main screen first, then the video the free-rubies
// button asks for. Goal: the video's frame within the main screen's frame budget (1/60 s).
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "app/StandInScene.h"
#include "bench_frame_board.h"
#include "platform/desktop/DesktopClient.h"
#include "platform/engine/Scene.h"
#include "screens/HouseVideo.h"
#include "shell/ADManager.h"

namespace {

using namespace zarvok_bench;
using Clock = std::chrono::steady_clock;
using Quillmoor::Plus::ADManager;
using Quillmoor::Plus::HouseVideo;

constexpr int kWarmUpFrames = 240;  // the start-up and the loading screen are over by then
constexpr int kMeasuredFrames = 300;
constexpr int kVideoSettleFrames = 30;  // the axes have popped in
constexpr int kGiveUpFrames = 60 * 60;  // no video came within a minute of game time

struct Timings {
    double mainMs = 0, videoMs = 0;
    bool videoPlayedThrough = false;
    std::string problem;  // why the first screen measured is not the main screen
};

double MsPerFrame(Clock::time_point since, int frames) {
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count() / frames;
}

Timings Measure() {
    LaterBoardSave save;
    {
        engine::ConsoleLog log;
        auto store = engine::OpenSqlitePreferences(save.file().string(), log);
        store->SetInt("consentAnswer", 1);  // no consent form over the board
        store->Flush();
    }
    engine::sdl::DesktopOptions options = TimedLaterBoardClient(save);
    Timings timings;
    int frame = 0, videoFrom = 0;
    Clock::time_point since;
    options.onFrame = [&](engine::Scene&, SDL_Renderer* renderer) {
        ++frame;
        if (frame == kWarmUpFrames) since = Clock::now();
        if (frame == kWarmUpFrames + kMeasuredFrames) {
            timings.mainMs = MsPerFrame(since, kMeasuredFrames);
            timings.problem = MainScreenProblem();
        }
        if (frame < kWarmUpFrames + kMeasuredFrames) return true;
        if (videoFrom == 0) {
            if (ADManager::Get().isRADReady()) {
                ADManager::Get().PlayMode1Video();
                videoFrom = frame;
            }
            return frame < kGiveUpFrames;
        }
        if (frame == videoFrom + kVideoSettleFrames) since = Clock::now();
        if (frame < videoFrom + kVideoSettleFrames + kMeasuredFrames) return true;
        timings.videoMs = MsPerFrame(since, kMeasuredFrames);
        timings.videoPlayedThrough = HouseVideo::instance && HouseVideo::Get().playing();
        SavePicture(renderer, "frame_house_video");
        return false;
    };
    const auto build = Quillmoor::Zarvok::StandInSceneBuilder(Quillmoor::Zarvok::StandIns::Desktop);
    if (engine::sdl::RunDesktop(options, build) != 0) return {};
    return timings;
}

void BM_HouseVideoFrameAgainstMainScreen(benchmark::State& state) {
    Timings timings;
    for (auto _ : state) {
        timings = Measure();
        state.SetIterationTime(timings.videoMs / 1000);
    }
    if (!timings.problem.empty()) {
        state.SkipWithError(timings.problem.c_str());
        return;
    }
    if (!timings.videoPlayedThrough) {
        state.SkipWithError("no house video played through the measured frames");
        return;
    }
    state.counters["main_screen_ms"] = timings.mainMs;
    state.counters["house_video_ms"] = timings.videoMs;
    state.counters["video_to_main"] = timings.videoMs / timings.mainMs;
    state.counters["video_to_budget"] = timings.videoMs / kFrameBudgetMs;
}
BENCHMARK(BM_HouseVideoFrameAgainstMainScreen)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
