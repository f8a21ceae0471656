#pragma once
// Whether a popup window covers the main screen, read from the window stack, and the level-up
// gift that waits for a free screen. The board ignores drags while blockTap() holds and the
// tutorial holds back its hints; the gift waits while blockPopup() holds.
#include "platform/engine/SingleInstance.h"

namespace Quillmoor::Zarvok {

class UIManager : public engine::SingleInstance<UIManager> {
public:
    // Any popup window open, the level-up gift window included.
    bool blockTap() const;
    // Any window open that a waiting window must let close first: all but the level-up gift
    // window (a later gift may replace it).
    bool blockPopup() const;

    // Shows the gift of `newLevel` as soon as no other window is open. Gifts asked for while the
    // screen is covered share one waiting slot that keeps the highest level, so the window never
    // shows a level below the one reached.
    void ShowLevelBonus(int newLevel);
    int waitingGiftLevel() const { return waitingGiftLevel_; }

private:
    void ShowWaitingGift();
    int waitingGiftLevel_ = 0;  // 0: no gift waits
};

}  // namespace Quillmoor::Zarvok
