#pragma once
// The extra box: a chest that fills by one point per axe pay-out and, when full, drops a closed
// box of its level onto a free mat. Its state (expLevel, expHave, extraBoxExpList) lives in
// GameDataManager and is saved with the game state.
#include "platform/Component.h"

namespace engine { class GameObject; class Image; class Slider; class Text; }

namespace Quillmoor::Zarvok {

class ExtraBoxManager : public engine::Behaviour<ExtraBoxManager> {
public:
    static ExtraBoxManager* instance;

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
    // The HUD's extra-box button and its "ready" marker.
    engine::GameObject* ExtraBoxBtn = nullptr;
    engine::GameObject* ExtraBoxTipsImg = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // Start-up, after the HUD texts; again after every upgrade.
    void SetExtraBox();
    // One point per axe pay-out; the chest waits full until claimed.
    void AddExp();
    // A watched mode-4 video: fills the chest at once.
    void AddAllExp();
    void ResetProgress();

    // Points needed at the current level, and whether the chest is full.
    int Need() const;
    bool IsFull() const;

    static constexpr int kUnlockedLevelsForButton = 8;  // the HUD button shows above this
};

}  // namespace Quillmoor::Zarvok
