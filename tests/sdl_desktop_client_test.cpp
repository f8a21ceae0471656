// The real desktop client, window-less (offscreen video, software drawing, dummy audio), played
// with SDL mouse events at the screen positions of the objects, as a person would play it.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/MainScene.h"
#include "board/Axe.h"
#include "board/AxeMat.h"
#include "board/AxeMatsManager.h"
#include "platform/desktop/DesktopClient.h"
#include "platform/desktop/DesktopLoop.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/engine/WallClock.h"
#include "screens/UIManager.h"
#include "sdl_desktop_game.h"
#include "sdl_desktop_script.h"
#include "sdl_test_support.h"

namespace engine::sdl::test {
namespace {

using Quillmoor::Zarvok::AxeMat;
using Quillmoor::Zarvok::AxeMatsManager;
using Quillmoor::Zarvok::UIManager;

class DesktopClientTest : public ::testing::Test {
protected:
    DesktopClientTest() {
        PreferWindowlessDrivers();
        options_.storePath = dir_.path() / "zarvok.db";
        options_.startTime = ParseIsoLocalTime("2026-03-05T10:00:00");
        options_.seed = 1;
        options_.stepPerFrame = true;  // game time by frames, however fast the machine draws
        options_.unpaced = true;
        options_.onFrame = [this](Scene& scene, SDL_Renderer* renderer) {
            return script_(scene, renderer);
        };
    }
    int Run() {
        const int exitCode = RunDesktop(options_, Quillmoor::Zarvok::MainSceneBuilder({}));
        EXPECT_EQ(script_.failure(), "");
        EXPECT_TRUE(script_.finished());
        return exitCode;
    }
    std::unique_ptr<Preferences> Store() {
        static ConsoleLog log;
        return OpenSqlitePreferences(options_.storePath.string(), log);
    }

    zarvok_test::TempDir dir_;
    DesktopOptions options_;
    FrameScript script_;
};

// The mat background as the picture file has it in its middle: what an empty mat shows there.
Rgba EmptyMatColour() {
    ConsoleLog log;
    const auto file =
        Resources(Resources::FindDefaultRoot(), log).Resolve("pictures/board/mat_normal.png");
    SurfacePtr picture(file ? IMG_Load(file->string().c_str()) : nullptr);
    if (!picture) {
        ADD_FAILURE() << "cannot read the mat picture";
        return {};
    }
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0));
    return PixelAt(*rgba, rgba->w / 2, rgba->h / 2);
}

bool Near(Rgba a, Rgba b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// The share of pixels in the middle of a mat (half a board unit square) that do not show the
// empty mat: about 0 for an empty mat, large where an axe stands.
double CoveredShare(Scene& scene, SDL_Renderer* renderer, const SDL_Surface& frame, AxeMat& mat,
                    Rgba empty) {
    const Vec2 centre = SceneToFrame(renderer, scene, ScreenPointOf(scene, mat.gameObject()));
    const int half = static_cast<int>(FramePixelsPerUnit(renderer, scene) * 0.25f);
    int covered = 0, all = 0;
    for (int y = -half; y <= half; ++y)
        for (int x = -half; x <= half; ++x, ++all)
            if (!Near(
                    PixelAt(frame, static_cast<int>(centre.x) + x, static_cast<int>(centre.y) + y),
                    empty, 40))
                ++covered;
    return static_cast<double>(covered) / all;
}

// Which of the four mats show something standing on them, read from the drawn frame.
std::string DrawnBoard(Scene& scene, SDL_Renderer* renderer, Rgba empty) {
    std::string error;
    SurfacePtr frame = ReadFrame(renderer, error);
    if (!frame) {
        ADD_FAILURE() << error;
        return {};
    }
    std::string board;
    for (std::size_t i = 0; i < 4; ++i) {
        const double share = CoveredShare(scene, renderer, *frame, MatAt(i), empty);
        EXPECT_TRUE(share < 0.03 || share > 0.15)
            << "mat " << i << " is neither clearly empty nor covered: " << share;
        board += share > 0.15 ? 'X' : '.';
    }
    return board;
}

TEST_F(DesktopClientTest, BuyTwiceThenDragOneAxeOntoTheOtherMergesThem) {
    const Rgba empty = EmptyMatColour();
    std::string before, after;
    int mergedLevel = 0;
    std::string mergedPicture;
    script_.WaitFor("the board and the Buy button", BoardReady)
        .Do([&](Scene& scene, SDL_Renderer* renderer) {
            EXPECT_EQ(DrawnBoard(scene, renderer, empty), "....");
        })
        .Click("BuyBtn")
        .Wait(0.3)
        .Click("BuyBtn")
        .Wait(0.4)
        .Do([&](Scene& scene, SDL_Renderer* renderer) {
            before = DrawnBoard(scene, renderer, empty);
        })
        .Drag(AxeOnMat(0), AxeOnMat(1))
        .WaitFor("the unlock window's close button",
                 [](Scene& scene) { return scene.Find("CloseBtn") != nullptr; })
        .Click("CloseBtn")
        .WaitFor("the windows to close", [](Scene&) { return !UIManager::Get().blockTap(); })
        .Wait(1.0)
        .Do([&](Scene& scene, SDL_Renderer* renderer) {
            after = DrawnBoard(scene, renderer, empty);
            if (const auto* axe = MatAt(1).GetAxe()) {
                mergedLevel = axe->level;
                mergedPicture = axe->gameObject().GetComponent<SpriteRenderer>()->sprite;
            }
        });
    EXPECT_EQ(Run(), 0);

    EXPECT_EQ(before, "XX..");
    EXPECT_EQ(after, ".X..");
    EXPECT_EQ(mergedLevel, 2);
    EXPECT_EQ(mergedPicture, "pictures/axes/axe_02.png");
    const auto store = Store();
    EXPECT_EQ(store->GetString("axesString"), "0,2,0,0");
    EXPECT_EQ(store->GetInt("lastUnlock"), 2);
}

// While minimised the client runs no frames at all (it sleeps on the window's events) and the
// time away is not game time; restoring it resumes the game where it was.
TEST_F(DesktopClientTest, MinimisedWindowRunsNoFramesUntilRestored) {
    constexpr Uint32 kAwayMs = 400;
    Uint64 minimisedAt = 0, resumedAt = 0;
    std::uint64_t framesBefore = 0, framesAfter = 0;
    double gameTimeBefore = 0, gameTimeAfter = 0;
    script_.WaitFor("the board", BoardReady)
        .Do([&](Scene& scene, SDL_Renderer* renderer) {
            framesBefore = scene.time().frameCount();
            gameTimeBefore = scene.time().unscaledTime();
            minimisedAt = SDL_GetTicks64();
            PushWindowEvent(renderer, SDL_WINDOWEVENT_MINIMIZED);
            SDL_AddTimer(
                kAwayMs,
                [](Uint32, void* window) -> Uint32 {
                    PushWindowEvent(static_cast<SDL_Renderer*>(window), SDL_WINDOWEVENT_RESTORED);
                    return 0;
                },
                renderer);
        })
        .Do([&](Scene& scene, SDL_Renderer*) {
            resumedAt = SDL_GetTicks64();
            framesAfter = scene.time().frameCount();
            gameTimeAfter = scene.time().unscaledTime();
        })
        .Wait(0.2);
    EXPECT_EQ(Run(), 0);

    EXPECT_GE(resumedAt - minimisedAt, kAwayMs);
    EXPECT_EQ(framesAfter, framesBefore + 1);  // the one frame after the restore
    EXPECT_NEAR(gameTimeAfter - gameTimeBefore, 1.0 / 60, 1e-6);
}

// The browser calls the frames one at a time from its animation frame, and reads the window's
// events between frames when the page is hidden or shown: the hide must pause the game (which
// saves) before the next frame, which a hidden page never draws.
TEST_F(DesktopClientTest, FramesCalledOneByOnePauseAtOnceWhenTheWindowHidesBetweenThem) {
    using Result = DesktopLoop::FrameResult;
    int commits = 0;
    options_.store.afterCommit = [&commits] { ++commits; };
    SDL_Renderer* window = nullptr;
    std::uint64_t framesBefore = 0, framesAfter = 0;
    script_.WaitFor("the board", BoardReady)
        .Do([&](Scene& scene, SDL_Renderer* renderer) {
            framesBefore = scene.time().frameCount();
            window = renderer;
        })
        .Do([&](Scene& scene, SDL_Renderer*) { framesAfter = scene.time().frameCount(); })
        .Wait(0.1);
    int commitsBeforeHide = 0, commitsAtHide = 0;
    std::vector<Result> whileHidden;
    options_.runLoop = [&](DesktopLoop& loop) {
        loop.Begin();
        while (loop.Frame() != Result::Ended) {
            if (!window || !whileHidden.empty()) continue;
            commitsBeforeHide = commits;
            PushWindowEvent(window, SDL_WINDOWEVENT_HIDDEN);
            EXPECT_EQ(loop.HandlePendingEvents(), Result::Ran);
            commitsAtHide = commits;
            for (int i = 0; i < 3; ++i) whileHidden.push_back(loop.Frame());
            PushWindowEvent(window, SDL_WINDOWEVENT_SHOWN);
            EXPECT_EQ(loop.HandlePendingEvents(), Result::Ran);
        }
        return loop.exitCode();
    };
    EXPECT_EQ(Run(), 0);

    EXPECT_GT(commitsAtHide, commitsBeforeHide);  // saved while the window went away
    EXPECT_EQ(whileHidden, std::vector<Result>(3, Result::Paused));
    EXPECT_EQ(framesAfter, framesBefore + 1);  // no game frame ran while hidden
}

// A window that only lost focus (another window was clicked) stays on screen, so the game plays
// on: frames keep running while it is unfocused, as many as the loop turns.
TEST_F(DesktopClientTest, AnUnfocusedWindowKeepsPlaying) {
    constexpr Uint32 kUnfocusedMs = 3000;
    constexpr std::uint64_t kFrames = 5;
    Uint64 unfocusedAt = 0, playedAt = 0;
    std::uint64_t framesBefore = 0;
    SDL_TimerID focusBack = 0;
    script_.WaitFor("the board", BoardReady)
        .Do([&](Scene& scene, SDL_Renderer* renderer) {
            framesBefore = scene.time().frameCount();
            unfocusedAt = SDL_GetTicks64();
            PushWindowEvent(renderer, SDL_WINDOWEVENT_FOCUS_LOST);
            // Focus comes back in any case, so a game that paused would not hang the test.
            focusBack = SDL_AddTimer(
                kUnfocusedMs,
                [](Uint32, void* window) -> Uint32 {
                    PushWindowEvent(static_cast<SDL_Renderer*>(window),
                                    SDL_WINDOWEVENT_FOCUS_GAINED);
                    return 0;
                },
                renderer);
        })
        .Then([&](Scene& scene, SDL_Renderer*) {
            playedAt = SDL_GetTicks64();
            return scene.time().frameCount() >= framesBefore + kFrames;
        });
    EXPECT_EQ(Run(), 0);
    SDL_RemoveTimer(focusBack);

    // A paused game would have run its frames only after the focus came back.
    EXPECT_LT(playedAt - unfocusedAt, kUnfocusedMs);
}

// Beside other work, an unfocused window draws half as often; the game's steps stay 1/60 s, two
// a frame, so it earns as fast as before.
TEST_F(DesktopClientTest, AnUnfocusedWindowDrawsEverySecondStep) {
    options_.stepPerFrame = false;
    options_.unpaced = false;
    constexpr std::uint64_t kDrawn = 20;
    std::uint64_t stepsBefore = 0, drawn = 0, steps = 0;
    script_.WaitFor("the board", BoardReady)
        .Do([&](Scene& scene, SDL_Renderer* renderer) {
            PushWindowEvent(renderer, SDL_WINDOWEVENT_FOCUS_LOST);
            stepsBefore = scene.time().frameCount();
        })
        .Do([&](Scene& scene, SDL_Renderer*) {  // the first frame that knows it lost the focus
            stepsBefore = scene.time().frameCount();
        })
        .Then([&](Scene& scene, SDL_Renderer*) {
            steps = scene.time().frameCount() - stepsBefore;
            return ++drawn >= kDrawn;
        });
    EXPECT_EQ(Run(), 0);
    // At 30 frames a second about two steps a frame (more when a frame is late, never fewer
    // steps than the real time calls for); a window drawn at 60 runs one.
    EXPECT_GE(static_cast<double>(steps), 1.6 * static_cast<double>(kDrawn)) << steps;
}

// `--frames 1` draws one frame, and that frame is the first step's, not an empty one before it.
TEST_F(DesktopClientTest, TheFirstFrameDrawnIsTheFirstStep) {
    options_.stepPerFrame = false;
    options_.unpaced = false;
    options_.frames = 1;
    std::vector<std::uint64_t> stepsAtDrawnFrames;
    options_.onFrame = [&](Scene& scene, SDL_Renderer*) {
        stepsAtDrawnFrames.push_back(scene.time().frameCount());
        return true;
    };
    EXPECT_EQ(RunDesktop(options_, Quillmoor::Zarvok::MainSceneBuilder({})), 0);
    EXPECT_EQ(stepsAtDrawnFrames, std::vector<std::uint64_t>{1});
}

// Paced by the real clock, the game runs in fixed steps of 1/60 s: a drawn frame that took long
// is caught up with several steps, at most five, and the rest of the lag is let go, so the game
// slows down for a moment rather than piling up work. Each step is exactly one on the tick grid.
TEST_F(DesktopClientTest, AFrameThatFellBehindIsCaughtUpWithAtMostFiveFixedSteps) {
    options_.stepPerFrame = false;
    struct Turn {
        Uint32 stallMs;
        std::uint64_t frames = 0;
        Ticks gameTicks = 0;
        double realSeconds = 0;  // between the two hooks, the stall and the turn's own drawing
    };
    // A stall of 50 ms is three steps behind; one of 300 ms would be eighteen; after it no lag is
    // left to catch up on.
    std::vector<Turn> turns = {{50}, {300}, {0}};
    std::uint64_t frames = 0;
    Ticks gameTicks = 0;
    Uint64 counter = 0;
    script_.WaitFor("the board", BoardReady);
    for (Turn& turn : turns) {
        script_
            .Do([&, stall = turn.stallMs](Scene& scene, SDL_Renderer*) {
                frames = scene.time().frameCount();
                gameTicks = scene.time().unscaledTicks();
                counter = SDL_GetPerformanceCounter();
                SDL_Delay(stall);
            })
            .Do([&](Scene& scene, SDL_Renderer*) {
                turn.frames = scene.time().frameCount() - frames;
                turn.gameTicks = scene.time().unscaledTicks() - gameTicks;
                turn.realSeconds = static_cast<double>(SDL_GetPerformanceCounter() - counter) /
                                   static_cast<double>(SDL_GetPerformanceFrequency());
            });
    }
    EXPECT_EQ(Run(), 0);

    // The turns' own drawing (slow in a sanitized build or on a busy machine) adds steps of its
    // own: a turn after the long stall runs no more steps than its own time calls for, where the
    // stall's thirteen left-over steps would have made it five.
    EXPECT_GE(turns[0].frames, 3u);
    EXPECT_LE(turns[0].frames, 5u);
    EXPECT_EQ(turns[1].frames, 5u);
    const double ownSteps = std::floor(turns[2].realSeconds * 60) + 1;
    EXPECT_LE(static_cast<double>(turns[2].frames), std::min(ownSteps, 5.0))
        << turns[2].realSeconds << " s";
    for (const Turn& turn : turns) {
        const double steps = static_cast<double>(turn.gameTicks) / (kTicksPerSecond / 60.0);
        EXPECT_NEAR(steps, static_cast<double>(turn.frames), 0.001) << turn.stallMs << " ms";
    }
}

}  // namespace
}  // namespace engine::sdl::test
