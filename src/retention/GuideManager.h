#pragma once
// The first-run tutorial on the first board: a pulsing pointer on the buy button until the player
// has bought twice, then a pointer sliding between the first two mats until a merge. Its progress
// is GameDataManager::guide (0 not started, 1 first buy, 2 second buy, 3 merge pointer shown,
// 4 merged, 5 finished); only 2, 4 and 5 are stored, through HideGuides. Each step says what to do
// in one line over the bottom buttons, and the finish is greeted for a few seconds.
#include "platform/engine/SingleInstance.h"

namespace engine {
class GameObject;
class LocalizedText;
}  // namespace engine

namespace Quillmoor::Zarvok {

class GuideManager : public engine::SingleInstance<GuideManager> {
public:
    void Awake() override;  // follows the board's merges and the buy button
    // Scene data (the HUD's pointer groups): Guide1 carries BuyGuide, Guide2 carries MergeGuide.
    engine::GameObject* Guide1 = nullptr;
    engine::GameObject* Guide2 = nullptr;
    // The step's line: its object is shown while a step has something to say, and its anchor is
    // put over the buy button then (wherever the HUD's layout placed the button).
    engine::LocalizedText* GuideLine = nullptr;
    engine::GameObject* GuideLineAnchor = nullptr;
    engine::GameObject* buyButton = nullptr;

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
    static constexpr float kWellDoneSeconds = 3.0f;

    // The line's text keys, one per step that has a line.
    static constexpr const char* kBuyFirstLine = "Tour01";
    static constexpr const char* kBuyAgainLine = "Tour02";
    static constexpr const char* kMergeLine = "Tour03";
    static constexpr const char* kWellDoneLine = "Tour04";

private:
    engine::Routine IEUpdateGuide(float time);
    void ShowLine(const char* key);
    void HideLine();
};

}  // namespace Quillmoor::Zarvok
