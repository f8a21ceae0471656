#include "app/script/ScriptSession.h"

#include "platform/Preferences.h"

namespace Quillmoor::Zarvok {

ScriptSession::~ScriptSession() { Quit(); }

void ScriptSession::Start() { Launch(launch_.options.startTime); }

void ScriptSession::StartAgain(double secondsAfterQuit) {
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

void ScriptSession::Launch(double startTime) {
    Quit();
    // The old scene's managers leave their instances, and the store is closed, before the new
    // game opens it.
    game_.reset();
    engine::HeadlessOptions options = launch_.options;
    options.startTime = startTime;
    game_ = std::make_unique<engine::HeadlessGame>(launch_.build, launch_.openStore(), options);
    quit_ = false;
}

}  // namespace Quillmoor::Zarvok
