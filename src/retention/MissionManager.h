#pragma once
// The missions' entry for game events (AddMissionNum) and their window's list. Counted actions:
// 0 merges, 1 new axe levels, 2 speed boosts, 3 axes or boxes bought and extra boxes claimed,
// 4 extra boxes claimed, 5 calendar days played, 6 shares and daily rewards. The list has one row
// per mission, copied from the row template at start-up; a row is filled when the window opens
// and when its mission counts an action, which also lights the HUD's marker once a tier is
// complete.
#include <array>
#include <string>
#include <vector>

#include "platform/engine/SingleInstance.h"
#include "platform/text/LanguageListener.h"
#include "retention/MissionData.h"

namespace engine {
class GameObject;
}

namespace Quillmoor::Zarvok {

class MissionItem;

class MissionManager : public engine::SingleInstance<MissionManager> {
public:
    // Scene data: the window, the row template and the row container.
    engine::GameObject* UIObj = nullptr;
    engine::GameObject* MissionCellPrefab = nullptr;
    engine::GameObject* MissionListObj = nullptr;
    std::vector<MissionItem*> MissionList;  // index = mission index
    float rowStep = 0;                      // rows stand this far apart, top to bottom

    // Start-up: builds the list, takes the texts in the language of the moment (and again on
    // every change of language, rewriting the rows), hides the HUD's marker and counts the day
    // played (later days are counted as they come).
    void InitMission();
    // One counted action of mission kind i: the counter grows by one and is stored at once.
    void AddMissionNum(int i);
    // From the HUD's mission button: the rows are filled and the window opens.
    void UIShow();
    void UIHide();
    void SetCell();
    void UpdateMissionList();

    void Awake() override;                          // counts what the layers below report
    void Update() override;                         // a new day while playing
    void OnApplicationPause(bool paused) override;  // a new day while away

    // The description of mission i, with "{0}" for its target.
    const std::string& MissionText(int i) const;

    static constexpr int kDaysPlayedMission = 5;
    // The last calendar day counted for the days-played mission.
    static constexpr const char* kDayPlayedKey = "missionDayPlayed";

private:
    static constexpr double kSecondsPerDay = 24 * 3600;
    void CountDayPlayed();
    void TakeTexts();
    double nextDayStarts_ = 0;  // time base of the next midnight; 0 until start-up counted
    std::array<std::string, MissionData::kMissionCount> missionText_;
    engine::LanguageListener languageChanged_;
};

}  // namespace Quillmoor::Zarvok
