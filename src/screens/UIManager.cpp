/*
 * Answers both window questions from the Popups stack and parks a level-up gift in one slot until
 * its window request is granted.
 */
#include "screens/UIManager.h"

#include <algorithm>
#include <utility>

#include "screens/LevelUpBonus.h"
#include "shell/Popups.h"

namespace Quillmoor::Zarvok {

bool UIManager::blockTap() const { return Popups::Get().AnyOpen(); }

bool UIManager::blockPopup() const { return Popups::Get().HoldsRequests(); }

void UIManager::ShowLevelBonus(int newLevel) {
    waitingGiftLevel_ = std::max(waitingGiftLevel_, newLevel);
    RequestWindow("LevelUpBonus", [this] { ShowWaitingGift(); });
}

void UIManager::ShowWaitingGift() {
    // Taking the level empties the slot, so a further call finds 0 and shows nothing.
    const int level = std::exchange(waitingGiftLevel_, 0);
    if (level > 0) LevelUpBonus::Get().ShowLevelUpBonus(level);
}

}  // namespace Quillmoor::Zarvok
