#pragma once
// The main scene's controller. It buys axes for the player, reacts to a merge that reached a new
// level, offers the offline earnings at start-up and on coming back from the background, and shows
// the "+coins" popup of every payout. Through that payout it drives the game's main tick: every
// coin payout of any axe runs one AutoCount, which advances the counters that make features appear
// over time and the periodic save. Tick counters therefore count payouts, not seconds.
#include <string_view>

#include "platform/engine/Signal.h"
#include "platform/engine/SingleInstance.h"
#include "platform/engine/Vec.h"

namespace engine {
class GameObject;
}

namespace Quillmoor::Zarvok {

class HomeController : public engine::SingleInstance<HomeController> {
public:
    // What the main controller tells the HUD and the windows above it.
    engine::Signal<> axeBought;              // its price grew
    engine::Signal<> firstAxeUnaffordable;   // too few coins for the cheapest axe
    engine::Signal<> shopWorthALook;         // a merge reached a level past the first few
    engine::Signal<double> offlineEarnings;  // the seconds away to offer coins for
    engine::Signal<> payout;                 // one main tick: a payout of any axe
    // Scene data.
    engine::GameObject* SpeedUpObj = nullptr;  // shown while a boost runs; carries SpeedCtrlManager
    engine::GameObject* AniPool = nullptr;     // where finished coin popups are parked
    engine::GameObject* AniHolder = nullptr;   // coin popups to reuse (the same holder as AniPool)
    engine::GameObject* PSHolder = nullptr;    // parent of the particle bursts

    int autoSaveCount = 0;  // payouts counted towards the periodic save; memory only
    // The periodic save commits at most once in this many seconds of game time (0: every time).
    double periodicSaveSeconds = 1;

    void Start() override;  // 60 frames per second, music for the boost state
    // Back in the foreground: the time in the background is offered as at start-up.
    void OnApplicationPause(bool paused) override;

    // Buys one axe of axe index `index`: in coins or rubies by the currency rule, as a closed box
    // (shop) or as the axe itself (Buy button); `pos` is where the payment burst plays.
    void CheckAndSpawnNewAxe(int index, bool hasBox, engine::Vec2 pos);
    // A merge of axe index fromIndex reached a level never seen before.
    void ShowMergeNewKnife(int fromIndex);
    // Offers the coins earned since leavingTime (at least a minute away and a board that earns):
    // at start-up, and once after each return to the foreground. The window opens as soon as the
    // screen is free; absences that wait for it add up.
    void CheckAndShowOfflineEarning();
    // Every payout: the "+num" popup at Pos, then one main tick.
    void PlayAddCoinsAni(engine::Vec3 Pos, double num);
    void AutoCount();
    void AutoSave();
    // Boost granted / over: the boost watcher on or off, and music to match.
    void ActiveSpeedUpObj();
    void InActiveSpeedUpObj();

    // The localized tip of `key`, shown for the refusal time of 2 s.
    static void ShowTip(std::string_view key);
    // The board is full: the tip names what the player can do about it now (merge, and sell once
    // the sell button is on the screen).
    static void ShowNoSpaceTip();

    static constexpr int kTargetFrameRate = 60;
    static constexpr float kTipSeconds = 2.0f;
    static constexpr double kOfflineMinSeconds = 60;
    static constexpr int kPayoutsPerMatBeforeSave = 30;
    static constexpr int kShopPulseAboveLevel = 3;

private:
    double lastPeriodicSave_ = 0;  // game time of the last periodic save
    bool periodicSaved_ = false;   // there was one in this run

private:
    bool inBackground_ = false;
    double offlineSecondsOffered_ = 0;  // absences whose offer waits for a free screen
};

}  // namespace Quillmoor::Zarvok
