#pragma once
// Whether a popup window covers the main screen (its root is active), and the level-up gift
// that waits for a free screen. The board ignores drags while blockTap() holds and the tutorial
// holds back its hints; the deferred gift waits while blockPopup() holds.
#include "platform/SingleInstance.h"
#include "platform/Routine.h"

namespace Quillmoor::Zarvok {

class UIManager : public engine::SingleInstance<UIManager> {
public:

    // Any popup window open, the level-up gift window included.
    bool blockTap() const;
    // The same without the level-up gift window (a later gift may replace it).
    bool blockPopup() const;

    // Shows the gift of `newLevel` as soon as no other window is open.
    void ShowLevelBonus(int newLevel);
    engine::Routine IEShowBonus(int newLevel);

    static constexpr float kGiftRetrySeconds = 0.5f;
};

}  // namespace Quillmoor::Zarvok
