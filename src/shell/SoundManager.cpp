#include "shell/SoundManager.h"

#include "platform/engine/Scene.h"
#include "platform/engine/Ui.h"
#include "shell/AudioSwitch.h"

namespace Quillmoor::Zarvok {

void SoundManager::Awake() {
    // The stored switch is applied at creation, before the start-up sequence of the first frame
    // can play anything.
    IsMuted = ApplyStoredSwitch(audioSource, *scene().services().prefs, kPreferenceKey);
}

void SoundManager::playFX(const std::string& a) {
    if (audioSource == nullptr) return;
    if (!audioSource->clip.empty()) audioSource->Stop();
    audioSource->PlayOneShot(a);
}

void SoundManager::playFXSub(const std::string& a) {
    if (audioSource != nullptr) audioSource->PlayOneShot(a);
}

void SoundManager::Mute() {
    SetSwitch(audioSource, *scene().services().prefs, kPreferenceKey, true);
    IsMuted = true;
}

void SoundManager::UnMute() {
    SetSwitch(audioSource, *scene().services().prefs, kPreferenceKey, false);
    IsMuted = false;
}

}  // namespace Quillmoor::Zarvok
