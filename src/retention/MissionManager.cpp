#include "retention/MissionManager.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "retention/MissionData.h"
#include "screens/MainUIManager.h"
#include "screens/Popups.h"
#include "state/GameDataManager.h"

namespace Quillmoor::Zarvok {

void MissionManager::InitMission() {
    // The window's rows come with the mission window; until then the marker starts hidden.
    if (MainUIManager::instance != nullptr) MainUIManager::instance->HideMissionPoint();
}

void MissionManager::AddMissionNum(int i) {
    if (!MissionData::IsValidIndex(i)) {
        scene().log().Error("AddMissionNum: no mission of kind " + std::to_string(i));
        return;
    }
    engine::Preferences& prefs = *scene().services().prefs;
    MissionData::CreditBalance(prefs, i, 1);
    // The count belongs to the action counted (a buy commits its payment and its count together).
    if (GameDataManager::instance)
        GameDataManager::instance->Commit();
    else
        prefs.Flush();
}

void MissionManager::UIShow() {
    if (UIObj == nullptr) return;
    OpenWindow(UIObj);
    if (MainUIManager::instance != nullptr) MainUIManager::instance->HideMissionPoint();
}

}  // namespace Quillmoor::Zarvok
