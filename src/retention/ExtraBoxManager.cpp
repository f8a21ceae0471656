#include "retention/ExtraBoxManager.h"

#include <algorithm>
#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Ui.h"
#include "retention/SoundManager.h"
#include "screens/MainUIManager.h"
#include "screens/Popups.h"
#include "state/GameDataManager.h"

namespace Quillmoor::Zarvok {

namespace {
void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}
}  // namespace

int ExtraBoxManager::Need() const {
    const GameDataManager* data = GameDataManager::instance;
    if (data == nullptr || data->extraBoxExpList.empty()) return 1;
    const auto& needs = data->extraBoxExpList;
    const int level = data->expLevel;
    if (level < 0 || level >= static_cast<int>(needs.size())) {
        // A chest level beyond the axe table cannot happen through play; use the last level's need.
        if (!badLevelReported_)
            scene().log().Error("Extra box level " + std::to_string(level) + " is outside the axe table");
        badLevelReported_ = true;
        return std::max(1, static_cast<int>(needs.back()));
    }
    return std::max(1, static_cast<int>(needs[level]));
}

bool ExtraBoxManager::IsFull() const {
    return GameDataManager::instance != nullptr && GameDataManager::instance->expHave >= Need();
}

void ExtraBoxManager::SetExtraBox() {
    const GameDataManager* data = GameDataManager::instance;
    if (data == nullptr) return;
    if (MainUIManager::instance != nullptr)
        SetShown(MainUIManager::instance->ExtraBoxBtn, data->lastUnlock > kUnlockedLevelsForButton);
    if (data->expLevel > data->lastUnlock - kUpgradeLevelsBehind) SetShown(UpGradeBtn, false);
    ResetProgress();
}

void ExtraBoxManager::UIShow() {
    const GameDataManager* data = GameDataManager::instance;
    if (data == nullptr || UIObj == nullptr) return;
    SoundManager::ButtonClick();
    SetShown(UpGradeBtn, data->expLevel < data->lastUnlock - kUpgradeLevelsBehind);
    OpenWindow(UIObj);
    ResetProgress();
}

void ExtraBoxManager::AddExp() {
    GameDataManager* data = GameDataManager::instance;
    if (data == nullptr) return;
    data->expHave += 1;
    ResetProgress();
    if (data->expHave >= Need()) {
        data->expHave = Need();  // the chest waits full until claimed
        ResetProgress();
    }
}

void ExtraBoxManager::ResetProgress() {
    const GameDataManager* data = GameDataManager::instance;
    if (data == nullptr) return;
    const int need = Need();
    const bool full = data->expHave >= need;
    const int shownHave = full ? need : data->expHave;
    const float bar = std::min(1.0f, static_cast<float>(shownHave) / static_cast<float>(need));
    if (progressTxt != nullptr) progressTxt->SetText(std::to_string(shownHave) + "/" + std::to_string(need));
    if (mainSlider != nullptr) mainSlider->SetValue(bar);
    SetShown(progressImg, bar > 0);
    SetShown(RewardBtn, full);
    SetShown(RewardVedioBtn, !full);
    if (MainUIManager::instance != nullptr) SetShown(MainUIManager::instance->ExtraBoxTipsImg, full);
}

}  // namespace Quillmoor::Zarvok
