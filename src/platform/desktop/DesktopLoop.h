#pragma once
// The desktop frame loop. Each turn: take the window's events (input goes to the scene, which
// routes it during its next frame), run the scene frames that are due in fixed steps of 1/60 s
// (several when the machine fell behind, at most kMaxStepsPerFrame; beyond that the game slows
// down rather than pile up work), draw, present, and wait out the rest of the frame when the
// display does not pace us. The game's time thus moves in exact steps, the same on every machine.
// While the window is minimised or hidden the game is paused, as a phone app in the background:
// the scene hears ApplicationPause(true), the sound holds, no frames run, and the loop sleeps in
// SDL_WaitEvent until the window is back. A window that only lost focus plays on (an idle game
// left beside other windows keeps earning) at half the frame rate, two steps a frame, so that it
// takes less of the machine from the work beside it; it lets go of a held pointer, whose release
// would go to the other window. Closing the window, a scripted end, or the game's own quit runs
// ApplicationQuit. The first turn runs the first step, so the first frame drawn is a game frame.
//
// Each turn is one call of Frame(): the desktop's Run() calls it in a loop and waits between
// frames; the browser calls it from its own animation frame (the page then paces the frames, and
// HandlePendingEvents lets the page's visibility pause the game at once).
//
// A recorded session also moves the wall clock with the steps (and by the time away while paused)
// and writes every input, step count, absence and the quit to the recorder, so that the headless
// game replays it frame for frame.
#include <SDL2/SDL_events.h>

#include "platform/desktop/DesktopOptions.h"
#include "platform/desktop/PointerInput.h"
#include "platform/engine/GameTime.h"

namespace engine {
class Device;
class InputRecorder;
class Log;
class Preferences;
class Scene;
class VirtualWallClock;
}  // namespace engine

namespace engine::sdl {

class DesktopWindow;
class SdlAudio;
class SdlRenderer;

inline constexpr double kStepSeconds = 1.0 / 60;
inline constexpr int kMaxStepsPerFrame = 5;
inline constexpr int kUnfocusedFrameRate = 30;

// A recorded session: the wall clock the loop moves (starting at `startTime`) and where the
// inputs go.
struct Recording {
    VirtualWallClock& clock;
    double startTime;
    InputRecorder& recorder;
};

class DesktopLoop {
public:
    DesktopLoop(Scene& scene, DesktopWindow& window, SdlRenderer& renderer, SdlAudio& audio,
                const DesktopOptions& options, Log& log, Recording* recording = nullptr);
    // Runs until the game ends; the process exit code (0, or 1 when the screenshot failed).
    int Run();

    enum class FrameResult { Ran, Paused, Ended };
    // Before the first Frame(): the clock starts, and the first frame drawn is the first step's.
    void Begin();
    // One turn: the pending events, the steps due, the drawing. Once it returns Ended the game
    // has run its quit hooks and exitCode() holds the process exit code.
    FrameResult Frame();
    // The window's events now, between frames (a page hidden pauses the game before it sleeps).
    // Returns Ended when one of them ends the game.
    FrameResult HandlePendingEvents();
    int exitCode() const { return exitCode_; }

private:
    enum class Turn { Continue, Quit };
    Turn Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleKey(const SDL_KeyboardEvent& event);
    void UpdatePause();
    int StepsDue();
    void Step();
    bool ScriptedEndReached() const;
    int FrameRate() const;  // frames drawn a second
    void WaitForNextFrame(Uint64 frameStart) const;
    FrameResult Finish(int exitCode);
    FrameResult WaitWhilePaused();

    Scene& scene_;
    DesktopWindow& window_;
    SdlRenderer& renderer_;
    SdlAudio& audio_;
    const DesktopOptions& options_;
    Log& log_;
    Recording* recording_;
    PointerInput pointer_;
    bool minimised_ = false, paused_ = false;
    bool focused_ = true;  // until the window hears otherwise (drivers without focus never do)
    bool firstFrameRun_ = false;
    bool redraw_ = false;  // the paused window needs its last frame drawn again
    Uint64 lastCounter_ = 0, pausedAt_ = 0;
    Ticks due_ = 0;      // real time not yet run as steps
    Ticks elapsed_ = 0;  // game time run
    Ticks wall_ = 0;     // recorded: wall-clock time since the start, steps and time away
    std::int64_t steps_ = 0;
    int exitCode_ = 0;
    bool waitingPolls_ = false;  // SDL_WaitEvent polls on this video driver
};

}  // namespace engine::sdl
