#pragma once
// The extra box: a chest that fills by one point per axe pay-out and, when full, drops a closed
// box of its level onto a free mat. Its state (expLevel, expHave, extraBoxExpList) lives in
// GameDataManager and is saved with the game state. The HUD owns the extra-box button and its
// "ready" marker (MainUIManager::ExtraBoxBtn, ExtraBoxTipsImg).
#include "platform/SingleInstance.h"

namespace engine { class GameObject; class Slider; class Text; }

namespace Quillmoor::Zarvok {

class ExtraBoxManager : public engine::SingleInstance<ExtraBoxManager> {
public:
    // Scene data.
    engine::GameObject* UIObj = nullptr;           // the whole overlay
    engine::GameObject* UIMain = nullptr;          // main panel
    engine::GameObject* UIWindow = nullptr;        // upgrade panel
    engine::GameObject* UpGradeBtn = nullptr;
    engine::GameObject* RewardBtn = nullptr;       // claim, shown when full
    engine::GameObject* RewardVedioBtn = nullptr;  // fill by video, shown when not full
    engine::Slider* mainSlider = nullptr;
    engine::GameObject* progressImg = nullptr;     // the bar's fill picture
    engine::Text* progressTxt = nullptr;

    // Start-up, after the HUD texts; again after every upgrade.
    void SetExtraBox();
    // From the HUD's extra-box button: the overlay opens on the chest's progress, with the
    // upgrade offered only while the chest is more than seven levels behind the best axe.
    void UIShow();
    // One point per axe pay-out; the chest waits full until claimed.
    void AddExp();
    void ResetProgress();

    // Points needed at the current level, and whether the chest is full.
    int Need() const;
    bool IsFull() const;

    static constexpr int kUnlockedLevelsForButton = 8;  // the HUD button shows above this
    static constexpr int kUpgradeLevelsBehind = 7;      // the chest stays this far below lastUnlock

private:
    mutable bool badLevelReported_ = false;
};

}  // namespace Quillmoor::Zarvok
