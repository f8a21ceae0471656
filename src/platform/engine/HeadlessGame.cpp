/*
 * Steps a scene on time it makes up itself. Frame moves the wall clock and the scene by the same
 * number of ticks, and the methods that wait, press or drag feed the scene input and then run
 * frames through it. LeaveForeground moves the wall clock alone. Quit and Kill both set quit_,
 * which the waiting loops test before each frame.
 */
#include "platform/engine/HeadlessGame.h"

#include <algorithm>

#include "platform/engine/Ui.h"

namespace engine {

HeadlessGame::HeadlessGame(SceneBuilder build, std::unique_ptr<Preferences> prefs,
                           HeadlessOptions options)
    : options_(std::move(options)),
      log_(options_.echoLog, options_.echoLog && options_.echoDebugLog),
      clock_(options_.startTime),
      random_(options_.seed),
      prefs_(std::move(prefs)),
      resources_(std::make_unique<Resources>(Resources::FindDefaultRoot(), log_)),
      device_(std::make_unique<StandardDevice>(*prefs_, random_, options_.language, &log_)) {
    // The scene gets raw pointers to services this object owns, so they have to exist before it
    // and outlive it.
    scene_ = std::make_unique<Scene>(
        Services{prefs_.get(), &clock_, &random_, &log_, resources_.get(), device_.get(), &audio_});
    // Recording and screen size are set before build, so the builder already runs under the chosen
    // options.
    audio_.SetRecording(options_.recordSounds);
    scene_->SetScreen(options_.screen);
    build(*scene_);
    scene_->Start();
}

HeadlessGame::~HeadlessGame() {
    // After Kill this does nothing, so a killed game is destroyed without its quit hooks.
    Quit();
    scene_.reset();  // destroy hooks may still reach the services, which outlive the scene
}

void HeadlessGame::Frame() {
    // At 1/60 s the frames last 16667, 16666 and 16667 ticks, which makes exactly 50000 for three.
    const Ticks frame = FixedFrameTicks(framesRun_++, options_.frameSeconds);
    // Set rather than added to, so rounding does not build up on the large time-base value.
    clock_.Set(options_.startTime + TicksToSeconds(elapsedTicks_ += frame));
    scene_->Frame(frame);
}

void HeadlessGame::RunFrames(int frames) {
    for (int i = 0; i < frames && !quit_; ++i) Frame();
}

void HeadlessGame::Advance(double seconds) {
    const Ticks end = scene_->time().unscaledTicks() + SecondsToTicks(seconds);
    while (!quit_ && scene_->time().unscaledTicks() < end) Frame();
}

bool HeadlessGame::AdvanceUntil(const std::function<bool()>& condition, double maxSeconds) {
    // The limit counts unscaled time, so a time scale of 0 cannot keep the wait from ending.
    const Ticks end = scene_->time().unscaledTicks() + SecondsToTicks(maxSeconds);
    while (!quit_ && !condition()) {
        if (scene_->time().unscaledTicks() >= end) return false;
        Frame();
    }
    // Asked again after the loop, so a condition must bear repeated calls; after a quit this gives
    // its present state.
    return condition();
}

void HeadlessGame::SleepInBackground(double seconds) {
    LeaveForeground(seconds);
    Frame();
}

void HeadlessGame::LeaveForeground(double seconds) {
    if (quit_) return;
    scene_->ApplicationPause(true);
    // framesRun_ stays as it is, so the absence does not disturb the lengths of later frames.
    elapsedTicks_ += SecondsToTicks(seconds);
    clock_.Set(options_.startTime + TicksToSeconds(elapsedTicks_));
    scene_->ApplicationPause(false);
}

bool HeadlessGame::Press(std::string_view buttonName) {
    if (quit_) return false;
    const bool pressed = scene_->PressButton(buttonName);
    if (pressed) Frame();
    return pressed;
}

bool HeadlessGame::PressOperation(std::string_view operation) {
    if (quit_) return false;
    Button* button = FindActiveButtonByOperation(*scene_, operation, true);
    const bool pressed = button != nullptr && button->Press();
    if (pressed) Frame();
    return pressed;
}

bool HeadlessGame::Back() {
    if (quit_ || !options_.onBack) return false;
    const bool closed = options_.onBack(*scene_);
    Frame();
    return closed;
}

bool HeadlessGame::DragTo(std::string_view objectName, Vec3 world, int frames) {
    GameObject* object = scene_->Find(objectName);
    return object != nullptr && DragTo(*object, world, frames);
}

bool HeadlessGame::DragTo(GameObject& object, Vec3 world, int frames) {
    const Camera* camera = scene_->mainCamera();
    if (quit_ || camera == nullptr) return false;
    const Vec3 from = object.position();
    scene_->PointerDown(camera->WorldToScreen(from));
    Frame();
    // Something else took the press: let go at the same point, so the pointer is not left down.
    if (scene_->pointerTarget() != &object) {
        scene_->PointerUp(camera->WorldToScreen(from));
        Frame();
        return false;
    }
    // At least one move, even for zero frames; the last has t = 1 and so lands on the target.
    const int steps = std::max(1, frames);
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        scene_->PointerMove(camera->WorldToScreen(from + (world - from) * t));
        Frame();
    }
    scene_->PointerUp(camera->WorldToScreen(world));
    Frame();
    return true;
}

void HeadlessGame::Quit() {
    if (quit_ || !scene_) return;
    scene_->ApplicationQuit();
    quit_ = true;
}

}  // namespace engine
