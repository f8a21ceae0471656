#include "retention/ExtraBoxManager.h"

#include <algorithm>
#include <string>

#include "board/AxeBox.h"
#include "board/AxeMatsManager.h"
#include "board/GameObjectManager.h"
#include "board/HomeController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Tween.h"
#include "platform/engine/Ui.h"
#include "platform/text/LocalizedText.h"
#include "retention/MissionManager.h"
#include "screens/GetVideoRewardAnime.h"
#include "screens/MainUIManager.h"
#include "screens/PlayerLevel.h"
#include "screens/UiBoardPoint.h"
#include "shell/ADManager.h"
#include "shell/Popups.h"
#include "shell/SoundManager.h"
#include "shell/TextKeys.h"
#include "state/ConfigManager.h"
#include "state/GameDataManager.h"

namespace Quillmoor::Zarvok {

namespace {

namespace tween = engine::tween;

constexpr const char* kHideInvoke = "HideUIObj";
// A claim counts as a bought box (mission 3) and as a claimed chest (mission 4).
constexpr int kBuyMission = 3;
constexpr int kChestMission = 4;
constexpr int kVideoRewardMode = 4;

void SetAnchoredX(engine::GameObject& panel, float x) {
    if (auto* rect = panel.GetComponent<engine::RectTransform>()) rect->anchoredPosition.x = x;
}

const std::vector<AxeData>& AxeRows() { return ConfigManager::Get().axeDataList; }

}  // namespace

int ExtraBoxManager::Need() const {
    const GameDataManager& data = GameDataManager::Get();
    if (data.extraBoxExpList.empty()) return 1;
    const auto& needs = data.extraBoxExpList;
    const int level = data.expLevel;
    if (level < 0 || level >= static_cast<int>(needs.size())) {
        // A chest level beyond the axe table cannot happen through play; use the last level's need.
        if (!badLevelReported_)
            scene().log().Error("Extra box level " + std::to_string(level) +
                                " is outside the axe table");
        badLevelReported_ = true;
        return std::max(1, static_cast<int>(needs.back()));
    }
    return std::max(1, static_cast<int>(needs[level]));
}

bool ExtraBoxManager::IsFull() const { return GameDataManager::Get().expHave >= Need(); }

bool ExtraBoxManager::UpgradeOffered() const {
    const GameDataManager& data = GameDataManager::Get();
    return data.expLevel < data.lastUnlock - kUpgradeLevelsBehind;
}

// Only a chest beyond the limit loses the button, so an upgrade that reaches the limit exactly
// leaves it on the open panel for one more upgrade; the next opening hides it.
bool ExtraBoxManager::UpgradeWithdrawn() const {
    const GameDataManager& data = GameDataManager::Get();
    return data.expLevel > data.lastUnlock - kUpgradeLevelsBehind;
}

void ExtraBoxManager::ShowAxe(engine::Image* image, int axeIndex) const {
    const auto& table = AxeRows();
    if (image == nullptr || table.empty()) return;
    const auto& row = table[static_cast<std::size_t>(
        std::clamp(axeIndex, 0, static_cast<int>(table.size()) - 1))];
    GameObjectManager::Get().GetImg(image, row.AxeImg);
}

void ExtraBoxManager::Awake() {
    MainUIManager::Get().extraBoxAsked.Subscribe(
        *this, [this] { MainUIManager::OpenWindowOf(UIObj, [this] { UIShow(); }); });
    HomeController::Get().payout.Subscribe(*this, [this] { AddExp(); });
    Plus::ADManager::Get().SetVideoReceiver(
        kVideoRewardMode,
        {"ExtraBoxManager.AddAllExp", [this] { AddAllExp(); }, [this] { ResetProgress(); }});
}

// ---- Progress ----

void ExtraBoxManager::SetExtraBox() {
    const GameDataManager& data = GameDataManager::Get();
    engine::SetShown(MainUIManager::Get().ExtraBoxBtn, ChestButtonShownAt(data.lastUnlock));
    if (UpgradeWithdrawn()) engine::SetShown(UpGradeBtn, false);
    ShowAxe(axeImage, data.expLevel);
    ResetProgress();
    SetWindow();
}

void ExtraBoxManager::SetWindow() {
    const int level = GameDataManager::Get().expLevel;
    const auto& table = AxeRows();
    if (level >= 0 && level < static_cast<int>(table.size()))
        rubiesCost = table[static_cast<std::size_t>(level)].extraCost;
    if (upGradeCostTxt != nullptr) upGradeCostTxt->SetText(std::to_string(rubiesCost));
    ShowAxe(axeImage01, level);
    ShowAxe(axeImage02, level + 1);
}

void ExtraBoxManager::ResetProgress() {
    const GameDataManager& data = GameDataManager::Get();
    const int need = Need();
    const bool full = data.expHave >= need;
    const int shownHave = full ? need : data.expHave;
    const float bar = std::min(1.0f, static_cast<float>(shownHave) / static_cast<float>(need));
    if (progressTxt != nullptr)
        progressTxt->SetText(std::to_string(shownHave) + "/" + std::to_string(need));
    if (mainSlider != nullptr) mainSlider->SetValue(bar);
    engine::SetShown(progressImg, bar > 0);
    engine::SetShown(RewardBtn, full);
    engine::SetShown(RewardVedioBtn, !full);
    if (upgradeWarnTxt != nullptr) {
        // Rewritten by a change of language too.
        engine::ShowLocalized(*upgradeWarnTxt, "TxtExtraBoxUpgradeEmpties",
                              {std::to_string(shownHave)});
        upgradeWarnTxt->gameObject().SetActive(shownHave > 0);
    }
    engine::SetShown(MainUIManager::Get().ExtraBoxTipsImg, full);
}

void ExtraBoxManager::AddExp() {
    GameDataManager& data = GameDataManager::Get();
    if (data.expHave < Need()) data.expHave += 1;
    data.expHave = std::min(data.expHave, Need());  // the chest waits full until claimed
    ResetProgress();
}

// ---- Claim, video, upgrade ----

void ExtraBoxManager::GetReward() {
    GameDataManager& data = GameDataManager::Get();
    if (!IsFull()) return;  // a second tap while the overlay closes
    AxeMat* mat = AxeMatsManager::Get().GetEmptyMat();
    if (mat == nullptr) {
        HomeController::ShowTip("TipNeedMoreSpace");
    } else {
        // The box, the longer next fill, the emptied chest, the points and the mission counts
        // are one commit: a kill in between neither loses the box nor gives it twice.
        GameDataManager::SaveBatch claim(data);
        SoundManager::ButtonClick();
        const int level = data.expLevel;
        if (AxeBox* box = GameObjectManager::Get().SpawnANewBox(level, mat)) box->StartAutoOpen();
        PlayerLevel::Get().UpdateProgress(level);
        if (level >= 0 && level < static_cast<int>(data.extraBoxExpList.size()))
            data.extraBoxExpList[static_cast<std::size_t>(level)] += kNeedGrowthPerClaim;
        data.SaveExtarBoxExpData();
        data.expHave = 0;
        ResetProgress();
        engine::SetShown(MainUIManager::Get().ExtraBoxTipsImg, false);
        MissionManager::Get().AddMissionNum(kBuyMission);
        MissionManager::Get().AddMissionNum(kChestMission);
    }
    data.SaveAxeAndBoxData();
    UIHide();
}

void ExtraBoxManager::ShowRewardVedio() {
    Plus::ADManager::Get().PlayMode4Video();
    engine::SetShown(RewardVedioBtn, false);
}

// The watched video's fill is saved at once: the player has paid for it with their time.
void ExtraBoxManager::AddAllExp() {
    GameDataManager& data = GameDataManager::Get();
    GetVideoRewardAnime::Get().UIShow(kVideoRewardMode, 0);
    data.expHave = Need();
    ResetProgress();
    data.SaveData();
}

void ExtraBoxManager::LevelUp() {
    GameDataManager& data = GameDataManager::Get();
    if (data.rubies < rubiesCost) return;
    if (data.expLevel + 1 >= static_cast<int>(AxeRows().size())) {
        scene().log().Error("Extra box: level " + std::to_string(data.expLevel) +
                            " is the last of the axe table");
        return;
    }
    // The rubies and the new level are one commit.
    GameDataManager::SaveBatch upgrade(data);
    data.RemoveRubies(rubiesCost);
    SoundManager::ButtonClick();
    data.expLevel += 1;
    ShowAxe(axeImage, data.expLevel);
    data.expHave = 0;  // the points collected at the old level are lost
    ResetProgress();
    HideWindow();
    SetExtraBox();
    PlayerLevel::Get().UpdateProgress(data.expLevel);
    if (rubyBtn) {
        const engine::Vec3 at = BoardPointOf(*rubyBtn);
        GameObjectManager::Get().ShowRubyEffect({at.x, at.y});
    }
}

// ---- The overlay and its panels ----

void ExtraBoxManager::UIShow() {
    if (UIObj == nullptr) return;
    SoundManager::ButtonClick();
    CancelInvoke(kHideInvoke);  // a reopening during the closing slide stays open
    engine::SetShown(UpGradeBtn, UpgradeOffered());
    OpenWindow(UIObj);
    ResetProgress();
    engine::SetShown(UIWindow, false);
    AniMainShow();
}

void ExtraBoxManager::UIHide() {
    if (IsInvoking(kHideInvoke)) return;  // already sliding out
    SoundManager::ButtonClick();
    AniMainHide();
    // The overlay is closed only after the slide time, so the movement stays visible. The pending
    // call also serves as the "already closing" mark that UIHide tests and UIShow cancels.
    Invoke(kHideInvoke, kPanelSlideSeconds, [this] { HideUIObj(); });
}

void ExtraBoxManager::HideUIObj() { CloseWindow(UIObj); }

void ExtraBoxManager::ShowWindow() {
    SoundManager::ButtonClick();
    AniMainHide();
    AniWindowShow();
}

void ExtraBoxManager::HideWindow() {
    if (UpgradeWithdrawn()) engine::SetShown(UpGradeBtn, false);
    SoundManager::ButtonClick();
    AniWindowHide();
    AniMainShow();
}

void ExtraBoxManager::AniMainShow() {
    if (UIMain == nullptr) return;
    // A slide-out still running would otherwise go on to switch the panel off after it has been
    // shown again.
    tween::Kill(*UIMain);
    UIMain->SetActive(true);
    SetAnchoredX(*UIMain, -kPanelOffX);
    tween::AnchorPosX(*UIMain, 0, kPanelSlideSeconds);
}

void ExtraBoxManager::AniMainHide() {
    if (UIMain == nullptr) return;
    tween::Kill(*UIMain);
    engine::GameObject& panel = *UIMain;
    // The slide starts from wherever the panel is, so an unfinished entrance turns back without a
    // jump. The panel is switched off only at the end, since an inactive one would not be seen
    // leaving.
    tween::AnchorPosX(panel, -kPanelOffX, kPanelSlideSeconds).OnComplete([&panel] {
        panel.SetActive(false);
    });
}

void ExtraBoxManager::AniWindowShow() {
    if (UIWindow == nullptr) return;
    engine::SetShown(UIMain, true);  // it slides out beside the entering upgrade panel
    tween::Kill(*UIWindow);
    UIWindow->SetActive(true);
    // Enters from the right while the chest panel leaves to the left.
    SetAnchoredX(*UIWindow, kPanelOffX);
    tween::AnchorPosX(*UIWindow, 0, kPanelSlideSeconds);
}

void ExtraBoxManager::AniWindowHide() {
    if (UIWindow == nullptr) return;
    // Unlike the chest panel, this one disappears at once. Its entrance is stopped first, so no
    // tween goes on moving the hidden panel away from its starting place.
    tween::Kill(*UIWindow);
    SetAnchoredX(*UIWindow, kPanelOffX);
    UIWindow->SetActive(false);
}

}  // namespace Quillmoor::Zarvok
