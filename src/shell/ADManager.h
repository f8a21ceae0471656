#pragma once
// The rewarded-video policy: whether a screen may offer a video, and which reward a watched video
// pays (reward modes 0 … 5). Until the consent step has started the adverts nothing is ready: every
// readiness query answers false and a request to play shows the not-ready tip.
//
// How a screen offers a video:
//   - when it opens, it shows its video button only if isRADReady();
//   - the button calls PlayModeNVideo() (N = the screen's mode);
//   - the screen that owns the reward of mode N registers its receiver once, in its Awake
//     (ADManager is built before every screen):
//         ADManager::Get().SetVideoReceiver(3, {"BounsManager.DoubleValue",
//                                                   [this] { DoubleValue(); }});
//     `earned` runs on the main thread as soon as the player has earned the reward, and credits it
//     at once; `closedEarly` (may be left empty) runs when the video ended without the reward, so
//     the screen can offer its button again; `videoReady` (may be left empty) runs whenever a
//     video has just loaded, so a screen open at that moment shows its button at once. A mode
//     without a receiver logs one line per reward.
#include <array>
#include <functional>
#include <string>

#include "platform/engine/SingleInstance.h"

namespace Quillmoor::Plus {

struct VideoReceiver {
    std::string name;                     // "Class.Operation", for the log
    std::function<void()> earned;         // credits the reward of the mode
    std::function<void()> closedEarly{};  // optional: the video closed without the reward
    std::function<void()> videoReady{};   // optional: a video has just become ready
};

class ADManager : public engine::SingleInstance<ADManager> {
public:
    static constexpr int kModes = 6;

    int mode = 0;            // reward mode of the video asked for last
    bool isAdReady = false;  // false until the adverts have been started

    // Start-up, right after the loading screen: adverts not ready, then the consent step, which
    // starts them.
    void InitAdsSetting();
    bool isRADReady();
    void PlayMode0Video();  // double offline earnings
    void PlayMode1Video();  // free rubies
    void PlayMode2Video();  // free speed boost
    void PlayMode3Video();  // doubled bonus
    void PlayMode4Video();  // full extra box
    void PlayMode5Video();  // mission reward paid twice
    void PlayVideo();
    void SetAdReady() { isAdReady = true; }
    void VideoLoadingTips();

    // Who pays the reward of `mode` (0 … 5); a later call replaces an earlier one.
    void SetVideoReceiver(int rewardMode, VideoReceiver receiver);
    bool HasVideoReceiver(int rewardMode) const;
    // From the video slot: the player earned the reward of the current mode; it is paid, then the
    // analytics event "RewardVideo-<mode>" is sent.
    void GetVideoReward();
    // From the video slot: the video ended without the reward; `closedByPlayer` when it was
    // closed early (the player is told why nothing was paid) rather than failing to show.
    void VideoEndedWithoutReward(bool closedByPlayer);
    // From the video slot: a video has loaded; every screen is told, so open ones offer it.
    void VideoLoaded();

    static constexpr float kTipSeconds = 2.0f;

private:
    void PlayModeVideo(int rewardMode);
    std::array<VideoReceiver, kModes> receivers_;
};

}  // namespace Quillmoor::Plus
