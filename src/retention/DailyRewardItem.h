#pragma once
// One cell of the daily-reward calendar: its amount in seconds of boost, and the cover and tick
// that mark a day already claimed in the current streak. Claiming a cell pays it at once.
#include "platform/engine/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Quillmoor::Plus {

class DailyRewardItem : public engine::Behaviour<DailyRewardItem> {
public:
    // Scene data.
    engine::Text* rewardTxt = nullptr;
    engine::GameObject* getedImg = nullptr;  // the tick of a claimed day
    engine::GameObject* coverImg = nullptr;  // the dimming cover of a claimed day
    engine::GameObject* todayImg = nullptr;  // the frame of the day a claim today pays
    int day = 0;                             // the day number the analytics event names

    int rewardItemID = 0;
    int rewardItemCount = 0;  // seconds of boost

    // Shows the amount at `index` of the manager's rewards, claimed or not by the streak count.
    void SetCellInfo(int index);
    void HideCover();
    // Pays the cell: the claim, the boost and the mission count commit together.
    void GetReward();

    // Seconds a claim adds beyond the amount shown.
    static constexpr int kBonusSeconds = 2;
};

}  // namespace Quillmoor::Plus
