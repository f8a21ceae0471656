#include "retention/DailyRewardManager.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/WallClock.h"
#include "screens/Popups.h"
#include "state/GameDataManager.h"

namespace Quillmoor::Plus {

using Zarvok::GameDataManager;

namespace {

constexpr int kStreakDays = 7;
constexpr int kTutorialFinished = 5;

bool ParseWhole(std::string_view text, int& value) {
    const char* end = text.data() + text.size();
    auto [rest, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && rest == end;
}

}  // namespace

void DailyRewardManager::InitDailyReward() {
    lastMonth = lastDay = 0;
    const GameDataManager* data = GameDataManager::instance;
    const std::string stored = data != nullptr ? data->dailyRewardTime : std::string();
    const std::size_t separator = stored.find('_');
    if (!stored.empty() && separator != std::string::npos && stored.find('_', separator + 1) == std::string::npos) {
        int month = 0, day = 0;
        const std::string_view text(stored);
        if (ParseWhole(text.substr(0, separator), month) && ParseWhole(text.substr(separator + 1), day)) {
            lastMonth = month;
            lastDay = day;
        } else {
            // A damaged date counts as never claimed; start-up carries on.
            scene().log().Error("dailyRewardTime \"" + stored + "\" is not month_day; treated as never claimed");
        }
    }
    const engine::LocalDate today = scene().services().clock->Date();
    currDay = today.day;
    currMonth = today.month;
}

bool DailyRewardManager::CanRewardDay() {
    const bool claimable = !(lastMonth == currMonth && lastDay == currDay);
    GameDataManager* data = GameDataManager::instance;
    if (data == nullptr || data->dailyRewardCount == 0) return claimable;
    if (lastMonth != currMonth && !IsNextDay()) {
        scene().log().Info("月份不同且不是下一天");
        data->dailyRewardCount = 0;
    }
    // A start on the day of the last claim keeps the streak (it just cannot claim again).
    if (lastMonth == currMonth && currDay != lastDay && currDay != lastDay + 1) {
        scene().log().Info("同月但不连续");
        data->dailyRewardCount = 0;
    }
    return claimable;
}

bool DailyRewardManager::IsNextDay() const {
    if (currDay != 1 || lastMonth < 1 || lastMonth > 12) return false;
    const bool lastDayOfMonth = lastDay == months[lastMonth];
    if (lastMonth == 12) return lastDayOfMonth && currMonth == 1;
    return lastDayOfMonth && currMonth == lastMonth + 1;
}

int DailyRewardManager::AlreadyGetReward() const {
    const GameDataManager* data = GameDataManager::instance;
    return data == nullptr ? 0 : std::min(data->dailyRewardCount, kStreakDays);
}

void DailyRewardManager::UIShow() {
    const GameDataManager* data = GameDataManager::instance;
    if (data == nullptr || data->guide != kTutorialFinished) return;
    if (!CanRewardDay()) {
        UIHide();
        return;
    }
    // Start-up may offer other windows too (the offline earnings): they open one after another.
    Zarvok::RequestWindow("DailyRewardManager", [this] { Zarvok::OpenWindow(UIObj); });
}

void DailyRewardManager::UIHide() { Zarvok::CloseWindow(UIObj); }

}  // namespace Quillmoor::Plus
