#pragma once
// The first-run tutorial on the first board: a pulsing pointer on the buy button until the player
// has bought twice, then a pointer sliding between the first two mats until a merge. Its progress
// is GameDataManager::guide (0 not started, 1 first buy, 2 second buy, 3 merge pointer shown,
// 4 merged, 5 finished); only 2, 4 and 5 are stored, through HideGuides.
#include "platform/SingleInstance.h"

namespace engine { class GameObject; }

namespace Quillmoor::Zarvok {

class GuideManager : public engine::SingleInstance<GuideManager> {
public:
    // Scene data (the HUD's pointer groups): Guide1 carries BuyGuide, Guide2 carries MergeGuide.
    engine::GameObject* Guide1 = nullptr;
    engine::GameObject* Guide2 = nullptr;

    // Runs the guide step after `time` seconds, once no window blocks the screen.
    void UpdateAfter(float time);
    // Hides both pointer groups and stores the step.
    void HideGuides();

    // After a press of the main buy button that found a free mat (MainUIManager::JudgeGuide).
    void AfterBuy();
    // After the player merged two axes: finishes the tutorial from any step.
    void AfterMerge();

    static constexpr int kFinished = 5;
    static constexpr float kBlockedRetrySeconds = 0.5f;

private:
    engine::Routine IEUpdateGuide(float time);
};

}  // namespace Quillmoor::Zarvok
