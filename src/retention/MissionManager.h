#pragma once
// The missions' entry for game events (AddMissionNum) and their window's list. Counted actions:
// 0 merges, 1 new axe levels, 2 speed boosts, 3 axes or boxes bought and extra boxes claimed,
// 4 extra boxes claimed, 5 none yet, 6 shares and daily rewards.
#include "platform/SingleInstance.h"

namespace engine { class GameObject; }

namespace Quillmoor::Zarvok {

class MissionManager : public engine::SingleInstance<MissionManager> {
public:
    // Scene data: the window and the row container.
    engine::GameObject* UIObj = nullptr;
    engine::GameObject* MissionListObj = nullptr;

    // Start-up: builds the list and hides the HUD's mission marker.
    void InitMission();
    // One counted action of mission kind i: the counter grows by one and is stored at once.
    void AddMissionNum(int i);
    // From the HUD's mission button: the window opens with the common motion and the HUD's
    // marker goes out (the rows are filled by the mission window's own list).
    void UIShow();
};

}  // namespace Quillmoor::Zarvok
