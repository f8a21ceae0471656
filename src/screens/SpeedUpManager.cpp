/*
 * Keeps the boost as the moment it ends, so the time left is worked out from the clock whenever it
 * is needed. Rubies, a video and the daily reward all extend it through AddSpeedUp, which also
 * starts the watcher. The window and the main screen's speed button show the same countdown.
 */
#include "screens/SpeedUpManager.h"

#include <algorithm>
#include <utility>

#include "board/GameObjectManager.h"
#include "board/HomeController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ui.h"
#include "screens/GetVideoRewardAnime.h"
#include "screens/MainUIManager.h"
#include "screens/PlayerLevel.h"
#include "screens/UiBoardPoint.h"
#include "shell/ADManager.h"
#include "shell/Popups.h"
#include "shell/SoundManager.h"
#include "state/GameDataManager.h"

namespace Quillmoor::Zarvok {

namespace {

constexpr int kBoostMission = 2;  // mission 2 counts speed boosts
constexpr int kBoostPoints = 1;
constexpr int kFreeBoostRewardMode = 2;

// A boost that ended 40 seconds ago gives 0, not -40, so the next one added runs its full length.
float RemainingSeconds() {
    const GameDataManager& data = GameDataManager::Get();
    const float left = static_cast<float>(data.speedUpTime - data.GetCurrentTime());
    return left < 0 ? 0 : left;
}

void SetHudTimeShown(bool timeShown) {
    MainUIManager& hud = MainUIManager::Get();
    if (hud.SpeedBtnImage) hud.SpeedBtnImage->SetActive(!timeShown);
    if (hud.SpeedBtnTimeText) hud.SpeedBtnTimeText->gameObject().SetActive(timeShown);
}

// Shared by the ruby purchase and the video; the daily reward adds its time without counting for
// the mission or the level.
void CountBoost() {
    GameDataManager::Get().missionProgress.Raise(kBoostMission);
    PlayerLevel::Get().UpdateProgress(kBoostPoints);
}

}  // namespace

void SpeedUpManager::UIShow() {
    if (UIObj == nullptr) return;  // the window is not in the scene
    UpdateTime();
    SetRewardVideoBtns();
    SoundManager::ButtonClick();
    OpenWindow(UIObj);
    if (rubiesCostText)
        rubiesCostText->SetText(std::to_string(GameDataManager::Get().RubiesSpeedCost()));
}

void SpeedUpManager::UIHide() {
    SoundManager::ButtonClick();
    CloseWindow(UIObj);
}

void SpeedUpManager::SetRewardVideoBtns() {
    if (RADBtn) RADBtn->SetActive(Plus::ADManager::Get().isRADReady());
}

// Refreshes the main screen's button along with the window. The comparisons with exactly 0 hold
// because RemainingSeconds clamps an ended boost to that value.
void SpeedUpManager::UpdateTime() {
    const float remaining = RemainingSeconds();
    if (progressImg)
        if (auto* fill = progressImg->GetComponent<engine::Image>())
            fill->color = {1, 1, 1, remaining != 0 ? 1.0f : 0.0f};
    if (remaining != 0)
        Time_Passing();
    else
        Time_Stop();
    const std::string text = MainUIManager::CountdownText(remaining);
    if (timerText) timerText->SetText(text);
    if (MainUIManager::Get().SpeedBtnTimeText) MainUIManager::Get().SpeedBtnTimeText->SetText(text);
    // Time beyond kFullBarSeconds leaves the bar full while the text goes on counting.
    if (timeSlider) timeSlider->SetValue(std::min(remaining, kFullBarSeconds) / kFullBarSeconds);
}

void SpeedUpManager::Time_Passing() { SetHudTimeShown(true); }

void SpeedUpManager::Time_Stop() { SetHudTimeShown(false); }

void SpeedUpManager::AddSpeedUp(double Num) {
    GameDataManager& data = GameDataManager::Get();
    const float left = RemainingSeconds();
    // New time is added to what is left: 100 seconds left plus 200 more ends 300 seconds from now.
    data.speedUpTime = left + Num + data.GetCurrentTime();
    data.speedUpSec = RemainingSeconds();  // what the next save keeps of the boost
    // The end time must be set first, since a watcher that finds no boost running switches itself
    // off again.
    HomeController::Get().ActiveSpeedUpObj();
    SetHudTimeShown(true);
}

void SpeedUpManager::BuySpeedX2() {
    SoundManager::Get().PlayCoinSpendSound();
    SetRewardVideoBtns();
    GameDataManager& data = GameDataManager::Get();
    // The sound has already played by now, so a tap without enough rubies is heard but changes
    // nothing else.
    if (data.rubies < data.RubiesSpeedCost()) return;
    GameDataManager::SaveBatch purchase(data);  // the rubies, the boost and its next price
    data.RemoveRubies(data.RubiesSpeedCost());
    AddSpeedUp(kBoostSeconds);  // saved with its payment
    CountBoost();
    // Raised only after the payment, so the price checked is the price paid; the label below is
    // then read afresh.
    data.rubiesSpeedCount += 1;
    if (rubiesCostText) rubiesCostText->SetText(std::to_string(data.RubiesSpeedCost()));
    if (rubyBtn) {
        const engine::Vec3 at = BoardPointOf(*rubyBtn);
        GameObjectManager::Get().ShowRubyEffect({at.x, at.y});
    }
}

void SpeedUpManager::Awake() {
    Plus::ADManager::Get().SetVideoReceiver(kFreeBoostRewardMode,
                                            {.name = "SpeedUpManager.FreeSpeedUp",
                                             .earned = [this] { FreeSpeedUp(); },
                                             .closedEarly = [this] { SetRewardVideoBtns(); },
                                             .videoReady =
                                                 [this] {
                                                     // A closed window needs no refresh, as UIShow asks
                                                     // again when it opens.
                                                     if (UIObj && UIObj->activeInHierarchy())
                                                         SetRewardVideoBtns();
                                                 }});
}

// The boost stands still while the game is in the background: with 90 seconds left at the pause,
// it ends 90 seconds after the return, however long the absence.
void SpeedUpManager::OnApplicationPause(bool paused) {
    if (paused) {
        leftAtPause_ = RemainingSeconds();
        return;
    }
    if (leftAtPause_ <= 0) return;
    GameDataManager& data = GameDataManager::Get();
    // Zeroing the stored time keeps a second resume without a pause from moving the end again.
    data.speedUpTime = data.GetCurrentTime() + std::exchange(leftAtPause_, 0.0f);
}

void SpeedUpManager::FreeBtn() {
    Plus::ADManager::Get().PlayMode2Video();
    // Hidden once the video is asked for; the early close and the reward each check again whether
    // to offer it.
    if (RADBtn) RADBtn->SetActive(false);
}

void SpeedUpManager::FreeSpeedUp() {
    GameDataManager::SaveBatch reward(GameDataManager::Get());  // the boost is kept at once
    GetVideoRewardAnime::Get().UIShow(kFreeBoostRewardMode, static_cast<int>(kBoostSeconds));
    AddSpeedUp(kBoostSeconds);
    CountBoost();
    SetRewardVideoBtns();
}

void SpeedUpManager::DailyRewardSpeedUp(int Num) {
    AddSpeedUp(Num);
    HomeController::ShowTip("TipsReward03");
}

}  // namespace Quillmoor::Zarvok
