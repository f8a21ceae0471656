// The desktop client's first frame after a change of language on the later board (every label
// laid out, shaped and drawn anew, the new script's faces opened) against its steady frames in
// that language afterwards on the same screen, in one run from English. Goal: the first frame at
// most 2 times a steady one.
//   direct:   the language changed under the main screen, nothing drawn in its script before.
//   chosen:   as a player changes it: the settings, then the language window (each language's name
//             in its own script) open a second each, then the language's tile pressed; the window
//             stays open, and its steady frames are those compared.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "app/MainScene.h"
#include "bench_frame_board.h"
#include "platform/desktop/DesktopClient.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Ui.h"
#include "platform/text/Localization.h"
#include "shell/Language.h"

namespace {

using namespace zarvok_bench;
using Clock = std::chrono::steady_clock;
using Quillmoor::Plus::Language;

constexpr int kWarmUpFrames = 240;  // the start-up and the loading screen are over by then
constexpr int kSettleFrames = 30;   // after the change, before the steady frames are timed
constexpr int kSteadyFrames = 300;
constexpr int kWindowFrames = 60;  // a window's opening slide (0.35 s) is over by then

enum class Path { Direct, Chosen };

// The player's presses before the choice, one every kWindowFrames after the warm-up.
const std::vector<std::string> kPressesBeforeChoice = {"MainUIManager.OpenSettingUI",
                                                       "SettingManager.OpenTrans"};

bool Press(engine::Scene& scene, const std::string& operation, std::string& problem) {
    engine::Button* button = engine::FindActiveButtonByOperation(scene, operation, true);
    if (!button || !button->Press()) problem = "no button " + operation + " to press";
    return problem.empty();
}

// What the steady frames must show: the main screen, or the language window still open.
std::string ScreenProblem(Path path) {
    if (path == Path::Direct) return MainScreenProblem();
    const auto* popups = Quillmoor::Zarvok::Popups::instance;
    return popups && popups->AnyOpen() ? "" : "the language window is not open";
}

struct Timings {
    double firstMs = 0, steadyMs = 0;
    std::string problem;
};

Timings Measure(Language language, Path path) {
    LaterBoardSave save;
    engine::sdl::DesktopOptions options = TimedLaterBoardClient(save);
    Timings timings;
    int frame = 0;
    Clock::time_point last;
    std::vector<double> steady;
    const Quillmoor::Plus::LocaleInfo& locale = Quillmoor::Plus::Locale(language);
    const std::string code(locale.code);
    const int presses = path == Path::Chosen ? static_cast<int>(kPressesBeforeChoice.size()) : 0;
    const int choiceFrame = kWarmUpFrames + presses * kWindowFrames;
    options.onFrame = [&](engine::Scene& scene, SDL_Renderer* renderer) {
        ++frame;
        const Clock::time_point now = Clock::now();
        const double ms = std::chrono::duration<double, std::milli>(now - last).count();
        last = now;
        if (frame < kWarmUpFrames) return true;
        if (frame == kWarmUpFrames) timings.problem = MainScreenProblem();
        if (frame < choiceFrame) {
            const int since = frame - kWarmUpFrames;
            if (since % kWindowFrames != 0) return true;
            return timings.problem.empty() &&
                   Press(scene, kPressesBeforeChoice[since / kWindowFrames], timings.problem);
        }
        if (frame == choiceFrame) {
            if (path == Path::Chosen)
                Press(scene, "Flag." + std::string(locale.name), timings.problem);
            else if (!Quillmoor::Plus::ChangeLanguage(language))
                timings.problem = "no " + code;
            last = Clock::now();  // the change itself is the player's tap, not the frame
            return timings.problem.empty();
        }
        if (frame == choiceFrame + 1) timings.firstMs = ms;
        if (frame > choiceFrame + kSettleFrames) steady.push_back(ms);
        if (static_cast<int>(steady.size()) < kSteadyFrames) return true;
        std::ranges::sort(steady);
        timings.steadyMs = steady[steady.size() / 2];
        if (engine::Localization::Get().currentLanguage() != code)
            timings.problem = "the frames were not drawn in " + code;
        else if (std::string problem = ScreenProblem(path); !problem.empty())
            timings.problem = problem;
        SavePicture(renderer, std::string("frame_language_change_") +
                                  (path == Path::Chosen ? "chosen_" : "") + code);
        return false;
    };
    if (engine::sdl::RunDesktop(options, Quillmoor::Zarvok::MainSceneBuilder({})) != 0) return {};
    return timings;
}

void BM_FirstFrameAfterLanguageChange(benchmark::State& state, Language language, Path path) {
    Timings timings;
    for (auto _ : state) {
        timings = Measure(language, path);
        state.SetIterationTime(timings.firstMs / 1000);
    }
    ReportFrameRatio(state, timings.problem, "first", timings.firstMs, "steady", timings.steadyMs);
}
BENCHMARK_CAPTURE(BM_FirstFrameAfterLanguageChange, direct_japanese, Language::Japanese,
                  Path::Direct)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstFrameAfterLanguageChange, chosen_japanese, Language::Japanese,
                  Path::Chosen)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstFrameAfterLanguageChange, direct_arabic, Language::Arabic, Path::Direct)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstFrameAfterLanguageChange, chosen_arabic, Language::Arabic, Path::Chosen)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstFrameAfterLanguageChange, direct_thai, Language::Thai, Path::Direct)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstFrameAfterLanguageChange, chosen_thai, Language::Thai, Path::Chosen)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstFrameAfterLanguageChange, direct_german, Language::German, Path::Direct)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstFrameAfterLanguageChange, chosen_german, Language::German, Path::Chosen)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
