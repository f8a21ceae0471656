/*
 * Picks one of two tracks by the current speed-boost state and plays it from the beginning, at
 * start and on request.
 */
#include "shell/MusicManager.h"

#include "platform/engine/Ui.h"
#include "state/GameDataManager.h"

namespace Quillmoor::Zarvok {

void MusicManager::Start() { ReSetBGM(); }

void MusicManager::ReSetBGM() {
    if (audioSource == nullptr) return;
    audioSource->Stop();
    const bool boosted = GameDataManager::Get().IsSpeedX2();
    audioSource->clip = BGM[boosted ? 1 : 0];
    audioSource->Play();
}

}  // namespace Quillmoor::Zarvok
