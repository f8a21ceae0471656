#include "screens/PlayerInfo.h"

#include <algorithm>
#include <string>

#include "board/GameObjectManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ui.h"
#include "screens/MainUIManager.h"
#include "shell/Popups.h"
#include "shell/SoundManager.h"
#include "shell/TextKeys.h"
#include "state/ConfigManager.h"
#include "state/EconomyRules.h"
#include "state/GameDataManager.h"
#include "state/TrimNumberText.h"

namespace Quillmoor::Zarvok {

void PlayerInfo::Start() {
    // The earning rate follows by itself (MainUIManager); the level is this window's own.
    languageChanged_.Listen([this] { ShowLevel(); });
}

void PlayerInfo::UIShow() {
    if (UIObj == nullptr) return;  // the window is not in the scene
    UpdateInfo();
    SoundManager::ButtonClick();
    OpenWindow(UIObj);
}

void PlayerInfo::UpdateInfo() {
    const GameDataManager& data = GameDataManager::Get();
    const auto& axes = ConfigManager::Get().axeDataList;
    if (unlockedAxe && !axes.empty()) {
        // The highest level reached; a save claiming more than the table holds shows its top.
        const int index = std::clamp(data.lastUnlock - 1, 0, static_cast<int>(axes.size()) - 1);
        unlockedAxe->sprite =
            GameObjectManager::Get().GetSprite(axes[static_cast<std::size_t>(index)].AxeImg);
    }
    ShowLevel();
    if (totalEarningTxt)
        totalEarningTxt->SetText(FormatF0(RoundHalfToEven(data.GetTotalCoinsNum())));
    MainUIManager::Get().ResetEarningSpeedText();
    if (x2) x2->SetActive(data.IsSpeedX2());
}

void PlayerInfo::ShowLevel() {
    if (levelTxt)
        levelTxt->SetText(Plus::LocalizedFormat(
            "TxtLevelNum", {std::to_string(GameDataManager::Get().playerLevel)}));
}

void PlayerInfo::UIHide() {
    SoundManager::ButtonClick();
    CloseWindow(UIObj);
}

}  // namespace Quillmoor::Zarvok
