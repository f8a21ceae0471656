#pragma once
// The speed-boost window and the one place where boost time is added. A boost doubles every coin
// earning until GameDataManager::speedUpTime; time comes in blocks (120 s for a video or for
// rubies at a price rising through the day, the daily reward's seconds) and stacks onto what is
// left. The running boost is followed by SpeedCtrlManager.
#include "platform/engine/SingleInstance.h"

namespace engine {
class GameObject;
class Slider;
class Text;
}  // namespace engine

namespace Quillmoor::Zarvok {

class SpeedUpManager : public engine::SingleInstance<SpeedUpManager> {
public:
    // Scene data.
    engine::GameObject* UIObj = nullptr;    // window root, with its WindowAnimeManager
    engine::GameObject* RADBtn = nullptr;   // the free (video) boost button
    engine::GameObject* rubyBtn = nullptr;  // where the ruby burst plays after a paid boost
    engine::Slider* timeSlider = nullptr;   // remaining time, full at 10 minutes
    engine::Text* timerText = nullptr;
    engine::Text* rubiesCostText = nullptr;
    engine::GameObject* progressImg = nullptr;  // the bar's fill; clear while no boost runs

    // Pays the free-boost video (reward mode 2).
    void Awake() override;
    // The boost waits while the app is in the background, as it does while the game is closed: the
    // axes it doubles do not earn meanwhile.
    void OnApplicationPause(bool paused) override;
    void UIShow();
    void UIHide();
    void SetRewardVideoBtns();
    void UpdateTime();
    void Time_Passing();
    void Time_Stop();
    void BuySpeedX2();
    void FreeBtn();
    void FreeSpeedUp();
    // Adds Num seconds of boost on top of what is left.
    void AddSpeedUp(double Num);
    void DailyRewardSpeedUp(int Num);

    static constexpr double kBoostSeconds = 120;
    static constexpr float kFullBarSeconds = 600;
    static constexpr float kTipSeconds = 2.0f;

private:
    float leftAtPause_ = 0;  // boost seconds left when the app last left the foreground
};

}  // namespace Quillmoor::Zarvok
