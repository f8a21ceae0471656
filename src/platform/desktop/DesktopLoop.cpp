#include "platform/desktop/DesktopLoop.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/FrameCapture.h"
#include "platform/desktop/SdlAudio.h"
#include "platform/desktop/SdlRenderer.h"
#include "platform/engine/Device.h"
#include "platform/engine/InputRecorder.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Scene.h"
#include "platform/engine/WallClock.h"

namespace engine::sdl {

namespace {

// Video drivers without a native event wait (offscreen, dummy) make SDL_WaitEvent poll every
// millisecond; there a paused game looks for events at a calm pace instead.
constexpr Uint32 kPausedPollMs = 20;

bool WaitingPolls() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr &&
           (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
}

Ticks TicksSince(Uint64 counter) {
    return SecondsToTicks(static_cast<double>(SDL_GetPerformanceCounter() - counter) /
                          static_cast<double>(SDL_GetPerformanceFrequency()));
}

}  // namespace

DesktopLoop::DesktopLoop(Scene& scene, DesktopWindow& window, SdlRenderer& renderer,
                         SdlAudio& audio, const DesktopOptions& options, Log& log,
                         Recording* recording)
    : scene_(scene),
      window_(window),
      renderer_(renderer),
      audio_(audio),
      options_(options),
      log_(log),
      recording_(recording),
      pointer_(scene, recording ? &recording->recorder : nullptr) {}

int DesktopLoop::Run() {
    Begin();
    while (true) {
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        switch (Frame()) {
            case FrameResult::Ended:
                return exitCode_;
            case FrameResult::Paused:
                if (WaitWhilePaused() == FrameResult::Ended) return exitCode_;
                break;
            case FrameResult::Ran:
                WaitForNextFrame(frameStart);
                break;
        }
    }
}

void DesktopLoop::Begin() {
    lastCounter_ = SDL_GetPerformanceCounter();
    due_ = FixedFrameTicks(0, kStepSeconds);  // the first frame drawn is the first step's
    waitingPolls_ = WaitingPolls();
}

DesktopLoop::FrameResult DesktopLoop::HandlePendingEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        if (Handle(event) == Turn::Quit) return Finish(0);
    return FrameResult::Ran;
}

DesktopLoop::FrameResult DesktopLoop::Frame() {
    if (HandlePendingEvents() == FrameResult::Ended) return FrameResult::Ended;
    if (paused_) {
        if (redraw_) {
            renderer_.Render(scene_, 0);
            SDL_RenderPresent(window_.renderer());
            redraw_ = false;
        }
        return FrameResult::Paused;
    }

    const int due = StepsDue();
    const Ticks before = elapsed_;
    for (int i = 0; i < due && !ScriptedEndReached(); ++i) {
        Step();
        const Device* device = scene_.services().device;
        if (device && device->QuitRequested()) return Finish(0);
    }
    if (!firstFrameRun_ && steps_ > 0) {
        firstFrameRun_ = true;
        UpdatePause();  // a window hidden meanwhile pauses now, with the game started
    }

    renderer_.Render(scene_, static_cast<float>(TicksToSeconds(elapsed_ - before)));
    const bool scriptGoesOn = !options_.onFrame || options_.onFrame(scene_, window_.renderer());
    const bool end = ScriptedEndReached() || !scriptGoesOn;
    int exitCode = 0;
    if (end && !options_.screenshot.empty()) {
        std::string error;
        if (SaveFrameAsPng(window_.renderer(), options_.screenshot, error)) {
            log_.Info("Screenshot written to " + options_.screenshot.string());
        } else {
            log_.Error("Screenshot failed: " + error);
            exitCode = 1;
        }
    }
    SDL_RenderPresent(window_.renderer());
    return end ? Finish(exitCode) : FrameResult::Ran;
}

// The paused desktop sleeps until the window hears something (the next frame reads the rest).
DesktopLoop::FrameResult DesktopLoop::WaitWhilePaused() {
    if (waitingPolls_) {
        SDL_Delay(kPausedPollMs);
        return FrameResult::Paused;
    }
    SDL_Event event;
    if (SDL_WaitEvent(&event) && Handle(event) == Turn::Quit) return Finish(0);
    return FrameResult::Paused;
}

DesktopLoop::Turn DesktopLoop::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return Turn::Quit;
        case SDL_WINDOWEVENT:
            if (event.window.windowID == window_.id()) HandleWindow(event.window);
            break;
        case SDL_KEYDOWN:
            HandleKey(event.key);
            break;
        default: {
            const WindowSize size = window_.size();
            if (!paused_) pointer_.Handle(event, size.width, size.height);
            break;
        }
    }
    return Turn::Continue;
}

void DesktopLoop::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            minimised_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            minimised_ = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused_ = false;
            pointer_.Release();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused_ = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            redraw_ = true;
            break;
        default:
            break;
    }
    UpdatePause();
}

// Window systems show, hide and show a window again while it is being made: until the first
// frame has run, that is no pause (the game has not started, so there is nothing to save).
void DesktopLoop::UpdatePause() {
    if (!firstFrameRun_) return;
    const bool pause = minimised_;
    if (pause == paused_) return;
    paused_ = pause;
    if (pause) {
        pointer_.Release();
        pausedAt_ = SDL_GetPerformanceCounter();
    } else if (recording_) {
        // The time away moves the wall clock, as it does on a phone, but runs no game time.
        const Ticks away = TicksSince(pausedAt_);
        wall_ += away;
        recording_->clock.Set(recording_->startTime + TicksToSeconds(wall_));
        recording_->recorder.Background(away);
    }
    scene_.ApplicationPause(pause);
    audio_.Pause(pause);
    // Time spent paused is not game time: the next frame starts counting from now.
    if (!pause) {
        lastCounter_ = SDL_GetPerformanceCounter();
        due_ = 0;
    }
}

void DesktopLoop::HandleKey(const SDL_KeyboardEvent& event) {
    if (event.repeat) return;
    const SDL_Keycode key = event.keysym.sym;
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
        if (!options_.onBack) return;
        if (recording_) recording_->recorder.Back();
        options_.onBack(scene_);
    } else if (key == SDLK_F11 ||
               ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.keysym.mod & KMOD_ALT))) {
        window_.ToggleFullscreen();
    }
}

int DesktopLoop::StepsDue() {
    due_ += TicksSince(lastCounter_);
    lastCounter_ = SDL_GetPerformanceCounter();
    if (options_.stepPerFrame) return 1;
    int steps = 0;
    for (Ticks next = FixedFrameTicks(steps_, kStepSeconds);
         due_ >= next && steps < kMaxStepsPerFrame;
         next = FixedFrameTicks(steps_ + steps, kStepSeconds)) {
        due_ -= next;
        ++steps;
    }
    // Still behind after the most steps a frame may run (a slow machine, a stall, a debugger):
    // the game slows down for a moment instead of piling up work it can never catch up on.
    if (steps == kMaxStepsPerFrame)
        due_ = std::min(due_, FixedFrameTicks(steps_, kStepSeconds) - 1);
    return steps;
}

void DesktopLoop::Step() {
    const Ticks frame = FixedFrameTicks(steps_++, kStepSeconds);
    if (recording_) recording_->clock.Set(recording_->startTime + TicksToSeconds(wall_ += frame));
    scene_.Frame(frame);
    elapsed_ += frame;
    if (recording_) recording_->recorder.FrameRan();
}

bool DesktopLoop::ScriptedEndReached() const {
    if (options_.frames > 0 && steps_ >= options_.frames) return true;
    return options_.seconds > 0 && elapsed_ >= SecondsToTicks(options_.seconds);
}

int DesktopLoop::FrameRate() const {
    const int target = scene_.time().targetFrameRate() > 0 ? scene_.time().targetFrameRate() : 60;
    return focused_ ? target : std::min(target, kUnfocusedFrameRate);
}

void DesktopLoop::WaitForNextFrame(Uint64 frameStart) const {
    if (options_.unpaced) return;
    const int fps = FrameRate();
    // A display that refreshes at about the target paces us by itself; a faster one does not.
    const int refresh = window_.refreshRate();
    if (window_.vsync() && refresh > 0 && refresh * 10 <= fps * 11) return;
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) /
                         SDL_GetPerformanceFrequency();
    const double left = 1.0 / fps - spent;
    if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000));
}

DesktopLoop::FrameResult DesktopLoop::Finish(int exitCode) {
    exitCode_ = exitCode;
    pointer_.Release();
    if (recording_) recording_->recorder.Quit();
    scene_.ApplicationQuit();
    if (Preferences* prefs = scene_.services().prefs) prefs->Flush();
    return FrameResult::Ended;
}

}  // namespace engine::sdl
