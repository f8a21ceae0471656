#pragma once
// The rewarded-video policy: whether a screen may offer a video, and which reward a watched video
// pays (reward modes 0 … 5). Until the consent step has started the adverts nothing is ready: every
// readiness query answers false and a request to play shows the not-ready tip.
#include "platform/SingleInstance.h"

namespace Quillmoor::Plus {

class ADManager : public engine::SingleInstance<ADManager> {
public:
    int mode = 0;            // reward mode of the video asked for last
    bool isAdReady = false;  // false until the adverts have been started

    // Start-up, right after the loading screen: adverts not ready until consent has run.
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

private:
    void PlayModeVideo(int rewardMode);
};

}  // namespace Quillmoor::Plus
