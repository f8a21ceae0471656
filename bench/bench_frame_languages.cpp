// The desktop client's frame of the main screen on the later board in Arabic against the same
// frame in English, measured in one run: Arabic asks for right-to-left layout, a second face
// for the numbers and wider shaping, all of which a frame must find in its caches rather than
// redo. Goal: the Arabic frame at most 1.2 times the English one. The two languages take turns,
// a few rounds each, and each keeps its fastest round, so a busy machine's moments of load do not
// fall on one language only.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "app/MainScene.h"
#include "bench_frame_board.h"
#include "platform/desktop/DesktopClient.h"
#include "platform/engine/Scene.h"
#include "platform/text/Localization.h"
#include "shell/Language.h"

namespace {

using namespace zarvok_bench;
using Clock = std::chrono::steady_clock;

constexpr int kWarmUpFrames = 240;  // the start-up and the loading screen are over by then
constexpr int kMeasuredFrames = 600;

// Milliseconds per frame of the client in `language`; 0 when it did not run or did not show the
// main screen in that language.
double FrameMs(Quillmoor::Plus::Language language) {
    LaterBoardSave save;
    engine::sdl::DesktopOptions options = TimedLaterBoardClient(save);
    int frame = 0;
    double ms = 0;
    Clock::time_point measuring;
    options.onFrame = [&](engine::Scene&, SDL_Renderer* renderer) {
        ++frame;
        if (frame == 1 && !Quillmoor::Plus::ChangeLanguage(language)) return false;
        if (frame == kWarmUpFrames) measuring = Clock::now();
        if (frame < kWarmUpFrames + kMeasuredFrames) return true;
        // Only frames drawn in that language, of the main screen, count.
        const double measured =
            std::chrono::duration<double, std::milli>(Clock::now() - measuring).count() /
            kMeasuredFrames;
        if (const std::string problem = MainScreenProblem(); !problem.empty()) {
            engine::ConsoleLog().Error(problem);
            return false;
        }
        if (engine::Localization::Get().currentLanguage() ==
            Quillmoor::Plus::Locale(language).code) {
            ms = measured;
            SavePicture(renderer,
                        "frame_languages_" + std::string(Quillmoor::Plus::Locale(language).code));
        }
        return false;
    };
    if (engine::sdl::RunDesktop(options, Quillmoor::Zarvok::MainSceneBuilder({})) != 0) return 0;
    return ms;
}

constexpr int kRounds = 3;

void BM_MainScreenFrameArabicAgainstEnglish(benchmark::State& state) {
    double english = 0, arabic = 0;
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            const double englishMs = FrameMs(Quillmoor::Plus::Language::English);
            const double arabicMs = FrameMs(Quillmoor::Plus::Language::Arabic);
            english = round == 0 ? englishMs : std::min(english, englishMs);
            arabic = round == 0 ? arabicMs : std::min(arabic, arabicMs);
        }
        state.SetIterationTime(arabic / 1000);
    }
    if (english <= 0 || arabic <= 0) {
        state.SkipWithError("the client did not run in both languages");
        return;
    }
    state.counters["english_ms"] = english;
    state.counters["arabic_ms"] = arabic;
    state.counters["ratio"] = arabic / english;
}
BENCHMARK(BM_MainScreenFrameArabicAgainstEnglish)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
