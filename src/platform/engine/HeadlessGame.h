#pragma once
// The headless game: builds the main scene with the same code the executable uses and runs it on
// a virtual clock as fast as the CPU allows. Tests and the command line drive it: advance time,
// press a button by object name or by its operation, drag an object and release it, read the store.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Audio.h"
#include "Device.h"
#include "Log.h"
#include "Random.h"
#include "Resources.h"
#include "Scene.h"
#include "WallClock.h"
#include "platform/engine/Preferences.h"

namespace engine {

struct HeadlessOptions {
    double startTime = 0;  // wall clock at launch, time base seconds
    std::uint64_t seed = 1;
    ScreenSize screen{720, 1280};
    double frameSeconds = 1.0 / 60;  // virtual frame length
    std::string language = "English";
    bool echoLog = false;
    bool echoDebugLog = false;  // with echoLog: the developer's lines too (--verbose)
    // Keep a record of every sound played (tests and scripts read it); long runs turn it off.
    bool recordSounds = true;
    // The game's back key (Esc, the phone's back button); true when it closed something.
    std::function<bool(Scene&)> onBack;
};

class HeadlessGame {
public:
    // `build` fills the scene (the main scene's construction); `prefs` is the store to use (the
    // real SQLite one or a memory one).
    using SceneBuilder = std::function<void(Scene&)>;
    HeadlessGame(SceneBuilder build, std::unique_ptr<Preferences> prefs,
                 HeadlessOptions options = {});
    ~HeadlessGame();

    Scene& scene() { return *scene_; }
    Preferences& prefs() { return *prefs_; }
    VirtualWallClock& clock() { return clock_; }
    RecordingLog& log() { return log_; }
    RecordingAudio& audio() { return audio_; }
    StandardDevice& device() { return *device_; }
    Random& random() { return random_; }

    void RunFrames(int frames);
    // Runs frames until `seconds` of game time have passed; the wall clock moves with it.
    void Advance(double seconds);
    // Runs frames until the condition holds or `maxSeconds` pass; true when it held.
    bool AdvanceUntil(const std::function<bool()>& condition, double maxSeconds);
    // The app going to the background for `seconds` of wall-clock time and coming back, then a
    // frame.
    void SleepInBackground(double seconds);
    // The same without the frame after the return: the next frame is the caller's (a recorded
    // session replays the frames as they ran).
    void LeaveForeground(double seconds);
    bool Press(std::string_view buttonName);
    // Presses the first active, interactable button whose operation is `operation`
    // ("Class.Operation"), then runs a frame; false when none would take the tap.
    bool PressOperation(std::string_view operation);
    // The back key, as the game defines it in `onBack`, then a frame; false when it did nothing.
    bool Back();
    // Drags `objectName` (a board object with a collider) to `world` over a few frames, then
    // releases it there.
    bool DragTo(std::string_view objectName, Vec3 world, int frames = 6);
    bool DragTo(GameObject& object, Vec3 world, int frames = 6);
    // Quits as a player would: the quit hooks run (which save).
    void Quit();
    // The process dies: no hook runs, no frame follows.
    void Kill() { quit_ = true; }

private:
    void Frame();
    HeadlessOptions options_;
    RecordingLog log_;
    RecordingAudio audio_;
    VirtualWallClock clock_;
    Random random_;
    std::unique_ptr<Preferences> prefs_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<StandardDevice> device_;
    std::unique_ptr<Scene> scene_;
    std::int64_t framesRun_ = 0;
    Ticks elapsedTicks_ = 0;  // wall-clock time since the start
    bool quit_ = false;
};

}  // namespace engine
