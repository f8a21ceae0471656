/*
 * Decides whether today's reward can be claimed, keeps the streak and drives the window with its
 * cells. InitDailyReward comes first: it loads the last claim and today's date into the members
 * that later checks compare. UIShow asks CanRewardDay, which may reset the streak, before it
 * requests the window. BtnReward picks the cell to pay, and that cell's GetReward calls back into
 * this class to record the claim.
 */
#include "retention/DailyRewardManager.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/WallClock.h"
#include "retention/DailyRewardCalendar.h"
#include "retention/DailyRewardItem.h"
#include "shell/Popups.h"
#include "state/GameDataManager.h"

namespace Quillmoor::Plus {

using Zarvok::GameDataManager;

namespace {

constexpr int kStreakDays = 7;
constexpr int kTutorialFinished = 5;

// The whole text has to be a number: "12" passes, while "12a" and an empty text fail.
bool ParseWhole(std::string_view text, int& value) {
    const char* end = text.data() + text.size();
    auto [rest, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && rest == end;
}

void ShowCell(DailyRewardItem* cell, bool shown) {
    if (cell) cell->gameObject().SetActive(shown);
}

}  // namespace

void DailyRewardManager::InitDailyReward() {
    // Zeros mean never claimed: they equal no real month or day, so the same-day tests cannot
    // match.
    lastMonth = lastDay = 0;
    const GameDataManager& data = GameDataManager::Get();
    const std::string stored = data.dailyRewardTime;
    const std::size_t separator = stored.find('_');
    // Exactly one underscore is accepted: "3_14" goes on to be parsed, "3_14_1" leaves the zeros.
    if (!stored.empty() && separator != std::string::npos &&
        stored.find('_', separator + 1) == std::string::npos) {
        int month = 0, day = 0;
        const std::string_view text(stored);
        if (ParseWhole(text.substr(0, separator), month) &&
            ParseWhole(text.substr(separator + 1), day) && IsCalendarDate(month, day)) {
            lastMonth = month;
            lastDay = day;
        } else {
            // A damaged date counts as never claimed; start-up carries on.
            scene().log().Error("dailyRewardTime \"" + stored +
                                "\" is not month_day; treated as never claimed");
        }
    }
    // Today is read once, here; the checks and the recorded claim all use this day until the next
    // call.
    today = scene().services().clock->Date();
    currDay = today.day;
    currMonth = today.month;
    FillCells();
}

void DailyRewardManager::FillCells() {
    for (std::size_t i = 0; i < itemsList.size(); ++i)
        if (itemsList[i]) itemsList[i]->SetCellInfo(static_cast<int>(i));
    const bool pastSeventhDay = AlreadyGetReward() == kStreakDays;
    ShowCell(rewardCell7, !pastSeventhDay);
    ShowCell(rewardCell8, pastSeventhDay);
    if (rewardCell8 && !rewards.empty()) {
        // HideCover has to follow SetCellInfo, which covers the cell when its index is below the
        // streak: with seven rewards the last index is 6, under a streak of 7.
        rewardCell8->SetCellInfo(static_cast<int>(rewards.size()) - 1);
        rewardCell8->HideCover();
    }
}

// More than a query: a missed day sets dailyRewardCount to 0 here, before any claim is made. ISO
// days sort as text in date order, so the clock check can compare strings.
bool DailyRewardManager::CanRewardDay() {
    GameDataManager& data = GameDataManager::Get();
    // A clock set back to before the last claim: nothing to claim, and the streak is left alone.
    if (!data.dailyRewardDate.empty() && engine::FormatIsoDay(today) < data.dailyRewardDate)
        return false;
    const bool claimable = !(lastMonth == currMonth && lastDay == currDay);
    if (data.dailyRewardCount == 0) return claimable;
    const int before = data.dailyRewardCount;
    // Across months only the very next day keeps the streak: a claim on 4_30 survives on May 1 and
    // is reset on May 2. The test further down does the same within a month.
    if (lastMonth != currMonth && !IsNextDay()) {
        scene().log().Info("月份不同且不是下一天");
        data.dailyRewardCount = 0;
    }
    // A start on the day of the last claim keeps the streak (it just cannot claim again).
    if (lastMonth == currMonth && currDay != lastDay && currDay != lastDay + 1) {
        scene().log().Info("同月但不连续");
        data.dailyRewardCount = 0;
    }
    // The window shows the streak the claim pays: day 1 again after a reset.
    if (data.dailyRewardCount != before) FillCells();
    return claimable;
}

bool DailyRewardManager::IsNextDay() const {
    // False within one month even for consecutive days; CanRewardDay compares those itself.
    return lastMonth != currMonth && IsDayAfter(lastMonth, lastDay, today);
}

int DailyRewardManager::AlreadyGetReward() const {
    const GameDataManager& data = GameDataManager::Get();
    // The stored count keeps rising past 7; the cap holds every later claim on the eighth cell, so
    // 12 still reads as 7.
    return std::min(data.dailyRewardCount, kStreakDays);
}

void DailyRewardManager::GetReward() {
    GameDataManager& data = GameDataManager::Get();
    // Written in the month_day form InitDailyReward parses, such as "3_5".
    data.dailyRewardTime = std::to_string(currMonth) + "_" + std::to_string(currDay);
    data.dailyRewardDate = engine::FormatIsoDay(today);
    data.dailyRewardCount += 1;
    // From here on the same-day tests refuse a second claim without reading the save again.
    lastMonth = currMonth;
    lastDay = currDay;
    data.SaveDailyReward();
}

void DailyRewardManager::UIShow() {
    const GameDataManager& data = GameDataManager::Get();
    if (data.guide != kTutorialFinished) return;
    if (!CanRewardDay()) {
        UIHide();
        return;
    }
    // Start-up may offer other windows too (the offline earnings): they open one after another.
    Zarvok::RequestWindow("DailyRewardManager", [this] { Zarvok::OpenWindow(UIObj); });
}

void DailyRewardManager::UIHide() { Zarvok::CloseWindow(UIObj); }

void DailyRewardManager::BtnReward() {
    // A second tap while the window closes finds today already claimed.
    if (lastMonth == currMonth && lastDay == currDay) return;
    // Read before the claim raises it: 0 pays the first item, 7 pays rewardCell8.
    const int streak = AlreadyGetReward();
    DailyRewardItem* cell = streak == kStreakDays
                                ? rewardCell8
                                : (static_cast<std::size_t>(streak) < itemsList.size()
                                       ? itemsList[static_cast<std::size_t>(streak)]
                                       : nullptr);
    if (cell != nullptr)
        cell->GetReward();
    else
        scene().log().Error("DailyRewardManager: no cell for day " + std::to_string(streak + 1));
    UIHide();
}

}  // namespace Quillmoor::Plus
