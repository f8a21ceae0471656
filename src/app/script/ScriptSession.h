#pragma once
// The game a script plays: launched on the store the script was given, quit and started again on
// it as a player would, on a virtual clock. Header steps set the launch (start time, seed,
// language) before the first start.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/script/KillableStore.h"
#include "platform/engine/HeadlessGame.h"

namespace engine {
class Preferences;
}

namespace Quillmoor::Zarvok {

// Draws the scene as the window would and writes it to a PNG file; false, with why, on failure.
using ScenePicture =
    std::function<bool(const engine::Scene&, const std::string& file, std::string& error)>;

struct ScriptLaunch {
    engine::HeadlessGame::SceneBuilder build;
    // Opens the store again for every start; the game before has closed it.
    std::function<std::unique_ptr<engine::Preferences>()> openStore;
    engine::HeadlessOptions options;
    ScenePicture takePicture{};  // none: a game built without the desktop client's drawing
};

class ScriptSession {
public:
    explicit ScriptSession(ScriptLaunch launch) : launch_(std::move(launch)) {}
    ~ScriptSession();

    // Before the first start: what the header steps change.
    engine::HeadlessOptions& options() { return launch_.options; }
    bool started() const { return game_ != nullptr; }
    bool running() const { return game_ && !quit_; }
    // The running game, or the one that quit last (its store still readable).
    engine::HeadlessGame& game() { return *game_; }

    // The first start, at the launch's start time.
    void Start();
    // Starts again `secondsAfterQuit` of wall-clock time after the last quit.
    void StartAgain(double secondsAfterQuit);
    // Quits as a player would (the quit hooks save) and writes the store out.
    void Quit();
    // The running game's picture as the window would draw it now, written to `file`.
    bool TakePicture(const std::string& file, std::string& error);
    // The process is killed: no hook runs, and only what the game had committed stays stored.
    void Kill();

private:
    void Launch(double startTime);
    ScriptLaunch launch_;
    std::unique_ptr<engine::HeadlessGame> game_;
    KillableStore* store_ = nullptr;  // the running game's
    bool quit_ = false;
    bool killed_ = false;
};

}  // namespace Quillmoor::Zarvok
