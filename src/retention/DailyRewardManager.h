#pragma once
// The seven-day login calendar paying seconds of speed boost. At start-up it reads the last claim
// ("dailyRewardTime" as month_day, no year) and today's date; the window opens once per calendar
// day, and only when the tutorial is finished. A broken streak starts again at day 1.
#include <array>
#include <vector>

#include "platform/SingleInstance.h"

namespace engine { class GameObject; }

namespace Quillmoor::Plus {

class DailyRewardManager : public engine::SingleInstance<DailyRewardManager> {
public:
    // Scene data.
    engine::GameObject* UIObj = nullptr;  // the window
    std::vector<int> rewards;             // seconds of boost, days 1 … 7 and the repeating day

    // Days per month by month number; February always counts 28.
    const std::array<int, 13> months{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int lastDay = 0, lastMonth = 0;  // the last claim; 0 when never claimed
    int currDay = 0, currMonth = 0;  // today, read once at start-up

    // Start-up, after the missions: reads the last claim and today's date.
    void InitDailyReward();
    // End of start-up: shows the window when the tutorial is done and today can be claimed.
    void UIShow();
    void UIHide();

    // Whether today can be claimed; also resets a broken streak (in memory).
    bool CanRewardDay();
    // Today is the first day after the last claim across a month (or year) end.
    bool IsNextDay() const;
    // The streak count, at most 7.
    int AlreadyGetReward() const;
};

}  // namespace Quillmoor::Plus
