/*
 * Plays one-shot effects and stays silent when no audio source is set. Awake also subscribes to
 * the game data's spent event, so code that spends coins need not ask for the sound itself.
 */
#include "shell/SoundManager.h"

#include "platform/engine/Ui.h"
#include "state/GameDataManager.h"

namespace Quillmoor::Zarvok {

void SoundManager::Awake() {
    SwitchedPlayer::Awake();
    GameDataManager::Get().spent.Subscribe(*this,
                                           [this](std::string_view) { PlayCoinSpendSound(); });
}

void SoundManager::playFX(const std::string& a) {
    if (audioSource == nullptr) return;
    if (!audioSource->clip.empty()) audioSource->Stop();
    audioSource->PlayOneShot(a);
}

void SoundManager::playFXSub(const std::string& a) {
    if (audioSource != nullptr) audioSource->PlayOneShot(a);
}

}  // namespace Quillmoor::Zarvok
