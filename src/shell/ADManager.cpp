#include "shell/ADManager.h"

#include "platform/Log.h"
#include "platform/Scene.h"
#include "shell/TextKeys.h"
#include "shell/TipsManager.h"

namespace Quillmoor::Plus {

namespace {
constexpr float kTipSeconds = 2.0f;
}

void ADManager::InitAdsSetting() {
    isAdReady = false;
    // The consent step starts the adverts and only then sets isAdReady; until the video slot
    // exists there is nothing more to start here.
}

bool ADManager::isRADReady() {
    // No video slot runs before the adverts have started, so nothing can be ready.
    return false;
}

void ADManager::PlayModeVideo(int rewardMode) {
    mode = rewardMode;
    PlayVideo();
}

void ADManager::PlayMode0Video() { PlayModeVideo(0); }
void ADManager::PlayMode1Video() { PlayModeVideo(1); }
void ADManager::PlayMode2Video() { PlayModeVideo(2); }
void ADManager::PlayMode3Video() { PlayModeVideo(3); }
void ADManager::PlayMode4Video() { PlayModeVideo(4); }
void ADManager::PlayMode5Video() { PlayModeVideo(5); }

void ADManager::PlayVideo() {
    // Without a loaded video the request only says so; `mode` keeps the asked value.
    scene().log().Info("Reward based video ad is not ready yet");
    if (TipsManager::instance != nullptr)
        TipsManager::instance->ShowMessage("Video ad is not ready, Please try again...", kTipSeconds);
}

void ADManager::VideoLoadingTips() {
    if (TipsManager::instance != nullptr)
        TipsManager::instance->ShowMessage(LocalizedString("TxtVideoLoadingTips"), kTipSeconds);
}

}  // namespace Quillmoor::Plus
