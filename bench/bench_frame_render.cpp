// (b) The whole frame of the desktop client on the later board, drawn by the software renderer
// (events, the game's frame, our scene walk with its sorting, text and picture caches and
// particles, the draw calls, the present), against bare SDL drawing the very same list of
// sprites and texts: a loop of plain SDL_RenderCopyEx calls on the same textures, as a program
// with no scene at all would. Goal: at most 1.3 times the bare frame.
//
// The list is taken from one of the client's own frames: this program defines the two SDL copy
// functions the client draws with, so every call the client makes passes here first (the
// executable's definition comes before the library's) and is noted while recording, then handed
// on to SDL's own function.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "app/MainScene.h"
#include "bench_frame_board.h"
#include "platform/desktop/DesktopClient.h"
#include "platform/engine/Scene.h"

namespace {

struct Copy {
    SDL_Texture* texture;
    std::optional<SDL_Rect> source;
    SDL_FRect target;
    double angle;
    std::optional<SDL_FPoint> centre;
    SDL_RendererFlip flip;
    Uint8 r, g, b, a;
};

bool recording = false;
std::vector<Copy> recorded;

template <class Function>
Function Real(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}
using CopyExF = int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*, double,
                        const SDL_FPoint*, SDL_RendererFlip);
using CopyF = int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*);
const CopyExF realCopyExF = Real<CopyExF>("SDL_RenderCopyExF");
const CopyF realCopyF = Real<CopyF>("SDL_RenderCopyF");

void Note(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect* target, double angle,
          const SDL_FPoint* centre, SDL_RendererFlip flip) {
    if (!recording || !target) return;
    Copy copy{texture, std::nullopt, *target, angle, std::nullopt, flip, 255, 255, 255, 255};
    if (source) copy.source = *source;
    if (centre) copy.centre = *centre;
    SDL_GetTextureColorMod(texture, &copy.r, &copy.g, &copy.b);
    SDL_GetTextureAlphaMod(texture, &copy.a);
    recorded.push_back(copy);
}

}  // namespace

extern "C" int SDL_RenderCopyExF(SDL_Renderer* renderer, SDL_Texture* texture,
                                 const SDL_Rect* source, const SDL_FRect* target,
                                 const double angle, const SDL_FPoint* centre,
                                 const SDL_RendererFlip flip) {
    Note(texture, source, target, angle, centre, flip);
    return realCopyExF(renderer, texture, source, target, angle, centre, flip);
}

extern "C" int SDL_RenderCopyF(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source,
                               const SDL_FRect* target) {
    Note(texture, source, target, 0, nullptr, SDL_FLIP_NONE);
    return realCopyF(renderer, texture, source, target);
}

namespace {

using namespace zarvok_bench;
using Clock = std::chrono::steady_clock;

constexpr int kWarmUpFrames = 240;  // the start-up and the loading screen are over by then
constexpr int kMeasuredFrames = 600;

void DrawBare(SDL_Renderer* renderer, const std::vector<Copy>& copies) {
    SDL_SetRenderDrawColor(renderer, 41, 33, 51, 255);
    SDL_RenderClear(renderer);
    for (const Copy& copy : copies) {
        SDL_SetTextureColorMod(copy.texture, copy.r, copy.g, copy.b);
        SDL_SetTextureAlphaMod(copy.texture, copy.a);
        realCopyExF(renderer, copy.texture, copy.source ? &*copy.source : nullptr, &copy.target,
                    copy.angle, copy.centre ? &*copy.centre : nullptr, copy.flip);
    }
    SDL_RenderPresent(renderer);
}

struct Timings {
    double clientMs = 0, bareMs = 0;
    std::size_t copies = 0;
    std::string problem;  // why the screen measured is not the main screen
};

Timings Measure() {
    LaterBoardSave save;
    engine::sdl::DesktopOptions options = TimedLaterBoardClient(save);
    Timings timings;
    int frame = 0;
    Clock::time_point measuring;
    // Frames up to the warm-up's end run freely; the next one is recorded and at once replayed
    // bare (its text textures are certain to be alive then); then the client's frames are timed.
    options.onFrame = [&](engine::Scene&, SDL_Renderer* renderer) {
        ++frame;
        recording = frame == kWarmUpFrames;
        if (recording) {
            timings.problem = MainScreenProblem();
            SavePicture(renderer, "frame_render_main_screen");
        }
        if (frame == kWarmUpFrames + 1) {
            const auto bareStart = Clock::now();
            for (int i = 0; i < kMeasuredFrames; ++i) DrawBare(renderer, recorded);
            timings.bareMs =
                std::chrono::duration<double, std::milli>(Clock::now() - bareStart).count() /
                kMeasuredFrames;
            measuring = Clock::now();
        }
        if (frame < kWarmUpFrames + 1 + kMeasuredFrames) return true;
        timings.clientMs =
            std::chrono::duration<double, std::milli>(Clock::now() - measuring).count() /
            kMeasuredFrames;
        return false;
    };
    recorded.clear();
    if (engine::sdl::RunDesktop(options, Quillmoor::Zarvok::MainSceneBuilder({})) != 0) return {};
    timings.copies = recorded.size();
    return timings;
}

void BM_ClientFrameAgainstBareSdl(benchmark::State& state) {
    Timings timings;
    for (auto _ : state) {
        timings = Measure();
        state.SetIterationTime(timings.clientMs / 1000);
    }
    if (timings.copies == 0) {
        state.SkipWithError("the client did not run or drew nothing");
        return;
    }
    if (!timings.problem.empty()) {
        state.SkipWithError(timings.problem.c_str());
        return;
    }
    state.counters["client_ms"] = timings.clientMs;
    state.counters["bare_sdl_ms"] = timings.bareMs;
    state.counters["ratio"] = timings.clientMs / timings.bareMs;
    state.counters["own_cpu_ms"] = timings.clientMs - timings.bareMs;  // all but the SDL drawing
    state.counters["copies_per_frame"] = static_cast<double>(timings.copies);
}
BENCHMARK(BM_ClientFrameAgainstBareSdl)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
