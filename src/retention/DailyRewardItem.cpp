/*
 * Fills one calendar cell from the manager's reward list and streak, and pays it when claimed.
 * SetCellInfo has to run before GetReward, because the amount it stores in rewardItemCount is what
 * the claim pays. Recording the day is left to DailyRewardManager, which the claim calls first.
 */
#include "retention/DailyRewardItem.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Ui.h"
#include "platform/text/LocalizedText.h"
#include "retention/DailyRewardManager.h"
#include "retention/MissionManager.h"
#include "screens/FlyAniManager.h"
#include "screens/SpeedUpManager.h"
#include "shell/DataManager.h"
#include "state/GameDataManager.h"

namespace Quillmoor::Plus {

using Zarvok::GameDataManager;

namespace {

constexpr int kDailyRewardMission = 6;
constexpr int kBoostIcon = 1;
constexpr int kSecondsPerIcon = 5;

}  // namespace

void DailyRewardItem::SetCellInfo(int index) {
    const DailyRewardManager& manager = DailyRewardManager::Get();
    rewardItemID = index;
    // An index outside the reward list gives 0 seconds.
    rewardItemCount = index >= 0 && static_cast<std::size_t>(index) < manager.rewards.size()
                          ? manager.rewards[static_cast<std::size_t>(index)]
                          : 0;
    if (rewardTxt)
        engine::ShowLocalized(*rewardTxt, "TxtBoostSeconds", {std::to_string(rewardItemCount)});
    const int streak = manager.AlreadyGetReward();
    // The streak counts claimed days while the index starts at 0: at a streak of 3, cells 0 to 2
    // are covered and cell 3 is framed.
    const bool claimed = streak != 0 && index < streak;
    engine::SetShown(coverImg, claimed);
    engine::SetShown(getedImg, claimed);
    // Today's cell: the one the streak's next claim pays (the eighth once seven are claimed).
    engine::SetShown(todayImg, index == streak);
}

void DailyRewardItem::HideCover() {
    engine::SetShown(coverImg, false);
    engine::SetShown(getedImg, false);
}

void DailyRewardItem::GetReward() {
    GameDataManager& data = GameDataManager::Get();
    {
        // The day claimed, the boost it pays and the mission it counts are one save.
        GameDataManager::SaveBatch claim(data);
        DailyRewardManager::Get().GetReward();
        // Pays the bonus on top of the label: a cell showing 60 adds 62 seconds.
        Zarvok::SpeedUpManager::Get().AddSpeedUp(rewardItemCount + kBonusSeconds);
        data.speedUpSec = data.speedUpTime - data.GetCurrentTime();
        Zarvok::MissionManager::Get().AddMissionNum(kDailyRewardMission);
    }
    // Whole division of the shown amount, bonus left out: 60 gives 12, and a remainder is dropped.
    Zarvok::FlyAniManager::Get().CreateItem(kBoostIcon, rewardItemCount / kSecondsPerIcon);
    DataManager::Get().DataUpload("Day" + std::to_string(day));
}

}  // namespace Quillmoor::Plus
