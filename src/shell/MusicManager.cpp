#include "shell/MusicManager.h"

#include "platform/engine/Scene.h"
#include "platform/engine/Ui.h"
#include "shell/AudioSwitch.h"
#include "state/GameDataManager.h"

namespace Quillmoor::Zarvok {

void MusicManager::Awake() {
    // The stored switch is applied at creation, before the start-up sequence of the first frame
    // can play anything.
    IsMuted = ApplyStoredSwitch(audioSource, *scene().services().prefs, kPreferenceKey);
}

void MusicManager::Start() { ReSetBGM(); }

void MusicManager::ReSetBGM() {
    if (audioSource == nullptr) return;
    audioSource->Stop();
    const bool boosted =
        GameDataManager::instance != nullptr && GameDataManager::instance->IsSpeedX2();
    audioSource->clip = BGM[boosted ? 1 : 0];
    audioSource->Play();
}

void MusicManager::Mute() {
    SetSwitch(audioSource, *scene().services().prefs, kPreferenceKey, true);
    IsMuted = true;
}

void MusicManager::UnMute() {
    SetSwitch(audioSource, *scene().services().prefs, kPreferenceKey, false);
    IsMuted = false;
}

}  // namespace Quillmoor::Zarvok
