/*
 * Keeps one headless game at a time and moves it between running, quit and killed. Both kinds of
 * start go through Launch, which ends the game before, frees it and builds a new one on a freshly
 * opened store. The game object stays after a quit, so its clock and store can still be read until
 * the next launch.
 */
#include "app/script/ScriptSession.h"

#include "platform/engine/Preferences.h"

namespace Quillmoor::Zarvok {

ScriptSession::~ScriptSession() {
    if (killed_) store_->Freeze();
    Quit();
}

void ScriptSession::Start() { Launch(launch_.options.startTime); }

void ScriptSession::StartAgain(double secondsAfterQuit) {
    // The clock of a game that quit still holds its last moment: a quit at 1000 and a delay of 30
    // start the next game at 1030.
    const double quitAt = game_ ? game_->clock().Now() : launch_.options.startTime;
    Launch(quitAt + secondsAfterQuit);
}

void ScriptSession::Quit() {
    if (!running()) return;
    game_->Quit();
    game_->prefs().Flush();
    quit_ = true;
}

bool ScriptSession::TakePicture(const std::string& file, std::string& error) {
    if (!launch_.takePicture) {
        error = "no pictures in a game built without the desktop client";
        return false;
    }
    return launch_.takePicture(game_->scene(), file, error);
}

void ScriptSession::Kill() {
    if (!running()) return;
    store_->Kill();
    game_->Kill();
    quit_ = killed_ = true;
}

void ScriptSession::Launch(double startTime) {
    Quit();
    // The old scene's managers leave their instances, and the store is closed, before the new
    // game opens it. A killed game's teardown writes nothing.
    if (killed_) store_->Freeze();
    killed_ = false;
    game_.reset();
    engine::HeadlessOptions options = launch_.options;
    options.startTime = startTime;
    auto store = std::make_unique<KillableStore>(launch_.openStore());
    // The game owns the store; this pointer is kept for Kill and Freeze.
    store_ = store.get();
    game_ = std::make_unique<engine::HeadlessGame>(launch_.build, std::move(store), options);
    quit_ = false;
}

}  // namespace Quillmoor::Zarvok
