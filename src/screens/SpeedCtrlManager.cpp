/*
 * Each fixed step reads the boost state, handles a change once, then either refreshes the
 * countdowns or shuts the watcher down. Extending a running boost is no change, so the effect and
 * music are not started again.
 */
#include "screens/SpeedCtrlManager.h"

#include "board/AxeMatsManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ui.h"
#include "screens/MainUIManager.h"
#include "screens/SpeedUpManager.h"
#include "shell/MusicManager.h"
#include "state/GameDataManager.h"

namespace Quillmoor::Zarvok {

namespace {

void ReselectMusic() { MusicManager::Get().ReSetBGM(); }

}  // namespace

void SpeedCtrlManager::FixedUpdate() {
    const bool active = GameDataManager::Get().IsSpeedX2();
    if (active != hasSpeedX2) {
        hasSpeedX2 = active;
        MainUIManager& hud = MainUIManager::Get();
        hud.UpdateButtonState(active);
        hud.ResetEarningSpeedText();
        ReselectMusic();
        if (active) AxeMatsManager::Get().ShowSpeedUpEffect();
    }
    if (active)
        WhileBoosting();
    else
        BoostOver();
}

void SpeedCtrlManager::WhileBoosting() {
    MainUIManager::Get().UpdateSpeedBtnTime();
    SpeedUpManager& window = SpeedUpManager::Get();
    if (window.UIObj && window.UIObj->activeSelf()) window.UpdateTime();
}

// Also reached when the watcher was switched on for a boost that had already ended.
void SpeedCtrlManager::BoostOver() {
    // Ends the fixed steps until the object is shown again. The button, particles and music are
    // reset here too, because a boost that ended before the first step never registers as a
    // change.
    gameObject().SetActive(false);
    MainUIManager& hud = MainUIManager::Get();
    if (hud.SpeedBtnImage) hud.SpeedBtnImage->SetActive(true);
    if (hud.SpeedBtnTimeText) hud.SpeedBtnTimeText->gameObject().SetActive(false);
    AxeMatsManager::Get().HideSpeedUpEffect();
    ReselectMusic();
}

}  // namespace Quillmoor::Zarvok
