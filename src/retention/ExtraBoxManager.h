#pragma once
// The extra box: a chest that fills by one point per axe pay-out and, when full, drops a closed
// box of its level onto a free mat, where it opens by itself. Every claim makes the next fill at
// that chest level 10 points longer; a rewarded video fills the chest at once; rubies raise the
// chest's level, up to seven levels below the best axe reached. Its state (expLevel, expHave,
// extraBoxExpList) lives in GameDataManager and is saved with the game state. The HUD owns the
// extra-box button and its "ready" marker (MainUIManager::ExtraBoxBtn, ExtraBoxTipsImg).
//
// The overlay has two panels that slide sideways: the main one (progress, claim, video, the way
// to the upgrade) enters from the left, the upgrade one from the right.
#include "platform/engine/SingleInstance.h"

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace Quillmoor::Zarvok {

class ExtraBoxManager : public engine::SingleInstance<ExtraBoxManager> {
public:
    // Scene data.
    engine::GameObject* UIObj = nullptr;           // the whole overlay, on the window stack
    engine::GameObject* UIMain = nullptr;          // main panel
    engine::GameObject* UIWindow = nullptr;        // upgrade panel
    engine::GameObject* UpGradeBtn = nullptr;      // opens the upgrade panel
    engine::GameObject* RewardBtn = nullptr;       // claim, shown when full
    engine::GameObject* RewardVedioBtn = nullptr;  // fill by video, shown when not full
    engine::GameObject* rubyBtn = nullptr;         // the upgrade's pay control
    engine::Text* upGradeCostTxt = nullptr;
    engine::Text* upgradeWarnTxt = nullptr;  // upgrading loses the points the chest holds
    engine::Image* axeImage = nullptr;       // the chest's axe on the main panel
    engine::Image* axeImage01 = nullptr;     // the current and the next axe on the upgrade panel
    engine::Image* axeImage02 = nullptr;
    engine::Slider* mainSlider = nullptr;
    engine::GameObject* progressImg = nullptr;  // the bar's fill picture
    engine::Text* progressTxt = nullptr;
    int rubiesCost = 0;  // rubies of the next upgrade

    // The fill is the reward of the mode-4 video; a video closed early offers its button again.
    void Awake() override;
    // Start-up, after the HUD texts; again after every upgrade.
    void SetExtraBox();
    // The upgrade panel: its price and the current and next axe.
    void SetWindow();
    // The caption, bar, claim and video controls and the HUD marker, after every change.
    void ResetProgress();

    // One point per axe pay-out; the chest waits full until claimed.
    void AddExp();
    // The claim: a box of the chest's level on the first free mat (a tip when there is none);
    // the overlay closes either way.
    void GetReward();
    // The video fill: asks for a video; AddAllExp is its reward.
    void ShowRewardVedio();
    void AddAllExp();
    // The upgrade's pay control: one level up for rubiesCost, the collected points lost.
    void LevelUp();

    // The overlay and its panels.
    void UIShow();
    void UIHide();
    void HideUIObj();
    void ShowWindow();
    void HideWindow();
    void AniMainShow();
    void AniMainHide();
    void AniWindowShow();
    void AniWindowHide();

    // Points needed at the current level, and whether the chest is full.
    int Need() const;
    bool IsFull() const;
    static constexpr int kUpgradeLevelsBehind = 7;  // the chest stays this far below lastUnlock
    static constexpr int kNeedGrowthPerClaim = 10;
    static constexpr float kPanelSlideSeconds = 0.3f;
    static constexpr float kPanelOffX = 800;  // main panel waits left of the screen, upgrade right

private:
    bool UpgradeOffered() const;  // the chest more than seven levels behind the best axe
    bool UpgradeWithdrawn() const;
    void ShowAxe(engine::Image* image, int axeIndex) const;

    mutable bool badLevelReported_ = false;
};

}  // namespace Quillmoor::Zarvok
