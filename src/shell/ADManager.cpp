/*
 * Carries a rewarded video from the button that asks for it to the screen that pays for it. A play
 * request stores its mode, and the later calls from the video slot find the receiver by that one
 * stored value, so the mode has to be set before the video is shown. Receivers sit in an array
 * indexed by mode; a reward or an early end reaches one of them, a finished load reaches all that
 * listen.
 */
#include "shell/ADManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "shell/DataManager.h"
#include "shell/RAD.h"
#include "shell/TextKeys.h"
#include "shell/TipsManager.h"
#include "shell/UmpManager.h"

namespace Quillmoor::Plus {

namespace {

// Guards each index into receivers_, since mode is a public field: 0 and 5 pass, -1 and 6 do not.
bool IsMode(int rewardMode) { return rewardMode >= 0 && rewardMode < ADManager::kModes; }

}  // namespace

void ADManager::InitAdsSetting() {
    // Cleared before the consent step, because that step starts the adverts; clearing it
    // afterwards could undo SetAdReady().
    isAdReady = false;
    UmpManager::Get().InitUmp();
}

bool ADManager::isRADReady() {
    if (!isAdReady || RAD::RADs == nullptr) return false;
    return RAD::RADs->readyToShow();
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
    if (RAD::RADs) {
        RAD::RADs->ShowRewardBasedVideo();
        return;
    }
    scene().log().Info("Reward based video ad is not ready yet");
    TipsManager::Get().ShowMessage(RAD::kNotReadyTip, kTipSeconds);
}

void ADManager::VideoLoadingTips() {
    TipsManager::Get().ShowMessage(LocalizedString("TxtVideoLoadingTips"), kTipSeconds);
}

void ADManager::SetVideoReceiver(int rewardMode, VideoReceiver receiver) {
    if (!IsMode(rewardMode)) {
        scene().log().Error("Rewarded video: there is no reward mode " +
                            std::to_string(rewardMode) + " for " + receiver.name);
        return;
    }
    receivers_[rewardMode] = std::move(receiver);
}

bool ADManager::HasVideoReceiver(int rewardMode) const {
    return IsMode(rewardMode) && receivers_[rewardMode].earned != nullptr;
}

void ADManager::GetVideoReward() {
    if (HasVideoReceiver(mode)) {
        receivers_[mode].earned();
    } else {
        // Said once per reward, so a video watched for a screen that is not built yet is never
        // lost without a word.
        scene().log().Error("Rewarded video: the reward of mode " + std::to_string(mode) +
                            " was earned but no screen of this build pays it; nothing credited");
    }
    // Sent after the credit, and also when no receiver paid.
    DataManager::Get().DataUpload("RewardVideo-" + std::to_string(mode));
}

void ADManager::VideoEndedWithoutReward(bool closedByPlayer) {
    // A video that failed to show gives no tip here, but closedEarly below still runs for it.
    if (closedByPlayer)
        TipsManager::Get().ShowMessage(LocalizedString("TipVideoClosedEarly"), kTipSeconds);
    if (IsMode(mode) && receivers_[mode].closedEarly) receivers_[mode].closedEarly();
}

void ADManager::VideoLoaded() {
    for (const VideoReceiver& receiver : receivers_)
        if (receiver.videoReady) receiver.videoReady();
}

}  // namespace Quillmoor::Plus
