#include "screens/UIManager.h"

#include "board/UnlockNewAxeWindow.h"
#include "platform/GameObject.h"
#include "retention/ExtraBoxManager.h"
#include "retention/MissionManager.h"
#include "screens/AxeShopManager.h"
#include "screens/BounsManager.h"
#include "screens/GetVideoRewardAnime.h"
#include "screens/LevelUpBonus.h"
#include "screens/OfflineEarning.h"
#include "screens/PlayerInfo.h"
#include "screens/SpeedUpManager.h"
#include "shell/LoadingManager.h"
#include "shell/RateUsManger.h"
#include "shell/SettingManager.h"

namespace Quillmoor::Zarvok {

namespace {

// A window counts as open while its root is active; a window not in the scene is closed.
template <class Window>
bool IsOpen(const Window* window) {
    return window != nullptr && window->UIObj != nullptr && window->UIObj->activeSelf();
}

}  // namespace

bool UIManager::blockTap() const { return blockPopup() || IsOpen(LevelUpBonus::instance); }

// The links, language and mission reward windows join this list when they join the game.
bool UIManager::blockPopup() const {
    return IsOpen(AxeShopManager::instance) || IsOpen(SpeedUpManager::instance) ||
           IsOpen(PlayerInfo::instance) || IsOpen(UnlockNewAxeWindow::instance) ||
           IsOpen(OfflineEarning::instance) || IsOpen(Plus::SettingManager::instance) ||
           IsOpen(Plus::RateUsManger::instance) || IsOpen(BounsManager::instance) ||
           IsOpen(ExtraBoxManager::instance) || IsOpen(GetVideoRewardAnime::instance) ||
           IsOpen(MissionManager::instance) || IsOpen(Plus::LoadingManager::instance);
}

void UIManager::ShowLevelBonus(int newLevel) { StartCoroutine(IEShowBonus(newLevel)); }

engine::Routine UIManager::IEShowBonus(int newLevel) {
    while (blockPopup()) co_await engine::WaitForSeconds{kGiftRetrySeconds};
    if (LevelUpBonus::instance) LevelUpBonus::instance->ShowLevelUpBonus(newLevel);
}

}  // namespace Quillmoor::Zarvok
