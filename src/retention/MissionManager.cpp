#include "retention/MissionManager.h"

#include <cstdio>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Ui.h"
#include "platform/engine/WallClock.h"
#include "retention/MissionItem.h"
#include "screens/MainUIManager.h"
#include "shell/Popups.h"
#include "shell/SoundManager.h"
#include "shell/TextKeys.h"
#include "state/GameDataManager.h"

namespace Quillmoor::Zarvok {

namespace {

std::string TextKey(int i) {
    char key[24];  // room for any int
    std::snprintf(key, sizeof key, "TxtMission%02d", i + 1);
    return key;
}

void HideMissionPoint() { MainUIManager::Get().HideMissionPoint(); }

}  // namespace

void MissionManager::InitMission() {
    TakeTexts();
    languageChanged_.Listen([this] {
        TakeTexts();
        SetCell();
    });
    UpdateMissionList();
    HideMissionPoint();
    CountDayPlayed();
}

void MissionManager::UpdateMissionList() {
    // A filled list means the rows exist already, so a repeated call adds nothing.
    if (!MissionCellPrefab || !MissionListObj || !MissionList.empty()) return;
    constexpr float kRows = MissionData::kMissionCount;
    for (int i = 0; i < MissionData::kMissionCount; ++i) {
        engine::GameObject& row = scene().Instantiate(*MissionCellPrefab, MissionListObj);
        row.SetName(MissionCellPrefab->name());
        row.SetLocalScale({1, 1, 1});
        row.SetLocalPosition({0, 0, 0});
        // Centres the column on the container: seven rows 100 apart would run from 300 down to
        // -300.
        if (auto* rect = row.GetComponent<engine::RectTransform>())
            rect->anchoredPosition = {0,
                                      (kRows - 1) * rowStep / 2 - static_cast<float>(i) * rowStep};
        row.SetActive(true);
        auto* item = row.GetComponent<MissionItem>();
        if (!item) {
            scene().log().Error("MissionManager: the row template has no MissionItem");
            row.Destroy();
            return;
        }
        MissionList.push_back(item);
    }
}

void MissionManager::TakeTexts() {
    for (int i = 0; i < MissionData::kMissionCount; ++i)
        missionText_[static_cast<std::size_t>(i)] = Plus::LocalizedString(TextKey(i));
}

// Each calendar day the game is played on counts once: at start-up, and when the game runs or
// comes back from the background into a new day. Only a day after the last one counted counts,
// so a clock moved back and then forward again does not count the same day twice.
void MissionManager::CountDayPlayed() {
    const engine::LocalDate date = scene().services().clock->Date();
    nextDayStarts_ =
        engine::TimeBaseFromDate({date.year, date.month, date.day, 0, 0, 0}) + kSecondsPerDay;
    engine::Preferences& prefs = *scene().services().prefs;
    const std::string today = engine::FormatIsoDay(date);
    const std::string counted = prefs.GetString(kDayPlayedKey);
    if (engine::IsIsoDay(counted) && today <= counted) return;
    prefs.SetString(kDayPlayedKey, today);
    AddMissionNum(kDaysPlayedMission);  // stores both at once
}

void MissionManager::Awake() {
    MainUIManager::Get().missionsAsked.Subscribe(
        *this, [this] { MainUIManager::OpenWindowOf(UIObj, [this] { UIShow(); }); });
    GameDataManager::Get().missionProgress.Subscribe(
        *this, [this](int mission) { AddMissionNum(mission); });
}

void MissionManager::Update() {
    if (nextDayStarts_ > 0 && scene().services().clock->Now() >= nextDayStarts_) CountDayPlayed();
}

void MissionManager::OnApplicationPause(bool paused) {
    if (!paused && nextDayStarts_ > 0) CountDayPlayed();
}

void MissionManager::AddMissionNum(int i) {
    if (!MissionData::IsValidIndex(i)) {
        scene().log().Error("AddMissionNum: no mission of kind " + std::to_string(i));
        return;
    }
    engine::Preferences& prefs = *scene().services().prefs;
    MissionData::CreditBalance(prefs, i, 1);
    // The count belongs to the action counted (a buy commits its payment and its count together).
    GameDataManager::Get().Commit();
    if (static_cast<std::size_t>(i) < MissionList.size()) MissionList[i]->SetMissionID(i);
}

void MissionManager::SetCell() {
    for (std::size_t i = 0; i < MissionList.size(); ++i)
        MissionList[i]->SetMissionID(static_cast<int>(i));
}

void MissionManager::UIShow() {
    if (UIObj == nullptr) return;
    SetCell();
    OpenWindow(UIObj);
    HideMissionPoint();  // filling may just have lit it
}

void MissionManager::UIHide() {
    SoundManager::ButtonClick();
    CloseWindow(UIObj);
}

const std::string& MissionManager::MissionText(int i) const {
    return missionText_.at(static_cast<std::size_t>(i));
}

}  // namespace Quillmoor::Zarvok
