#pragma once
// The seven-day login calendar paying seconds of speed boost. At start-up it reads the last claim
// ("dailyRewardTime" as month_day, no year) and today's date; the window opens once per calendar
// day, and only when the tutorial is finished, after the other start-up offers. A broken streak
// starts again at day 1; after seven claimed days the eighth cell takes the seventh's place and
// pays on every further consecutive day.
#include <vector>

#include "platform/engine/SingleInstance.h"
#include "platform/engine/WallClock.h"

namespace engine {
class GameObject;
}

namespace Quillmoor::Plus {

class DailyRewardItem;

class DailyRewardManager : public engine::SingleInstance<DailyRewardManager> {
public:
    // Scene data.
    engine::GameObject* UIObj = nullptr;     // the window
    DailyRewardItem* rewardCell7 = nullptr;  // also the last entry of itemsList
    DailyRewardItem* rewardCell8 = nullptr;  // every consecutive day after the seventh
    std::vector<int> rewards;                // seconds of boost: days 1 … 7, then the eighth cell
    std::vector<DailyRewardItem*> itemsList;  // days 1 … 7 in calendar order

    int lastDay = 0, lastMonth = 0;  // the last claim; 0 when never claimed
    int currDay = 0, currMonth = 0;  // today, read once at start-up
    engine::LocalDate today{};       // the whole date of that reading, for its year

    // Start-up, after the missions: reads the last claim and today's date and fills the cells.
    void InitDailyReward();
    // End of start-up: shows the window when the tutorial is done and today can be claimed.
    void UIShow();
    void UIHide();
    // The claim control: claims the next cell of the streak and closes the window.
    void BtnReward();

    // Whether today can be claimed; also resets a broken streak (in memory).
    bool CanRewardDay();
    // Today is the first day after the last claim across a month (or year) end.
    bool IsNextDay() const;
    // The streak count, at most 7.
    int AlreadyGetReward() const;
    // Records a claim made today: the date read at start-up and one more day of streak, saved
    // together (inside the claim's batch).
    void GetReward();

private:
    void FillCells();
};

}  // namespace Quillmoor::Plus
