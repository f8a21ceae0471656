/*
 * Simulates a rewarded-ad network inside the process, with delayed calls in place of loading and
 * playing time. A load queues an answer that hands out a new video; showing that video passes it
 * back to the network, which holds it while the clip runs on the player or on a timer. Both ways
 * of ending meet in EndClip, which has the video pay the reward and tell its listeners. A video
 * keeps a plain reference to its network, which must still exist when the video is shown.
 */
#include "platform/services/standin/StandInAdverts.h"

namespace engine {

// One house video: shown once, then spent.
class StandInVideo final : public RewardedAd, public std::enable_shared_from_this<StandInVideo> {
public:
    StandInVideo(StandInAdverts& network, std::string unitId, int number)
        : network_(network), unitId_(std::move(unitId)), number_(number) {}

    bool CanShowAd() const override { return !shown_ && !destroyed_; }
    void Show(std::function<void()> earnedReward) override {
        if (!CanShowAd()) {
            for (auto& handlers : handlers_)
                if (handlers.fullScreenFailed)
                    handlers.fullScreenFailed("the video was shown already");
            return;
        }
        // Marked before Play, which calls the opened handlers at once: a handler that calls Show
        // again must find the video spent.
        shown_ = true;
        earnedReward_ = std::move(earnedReward);
        // Needs a video owned by a shared_ptr, as LoadRewardedAd makes it.
        network_.Play(shared_from_this());
    }
    std::string ResponseInfo() const override {
        return "house video " + std::to_string(number_) + " for " + unitId_;
    }
    void AddEventHandlers(Events handlers) override { handlers_.push_back(std::move(handlers)); }
    void Destroy() override { destroyed_ = true; }

    void Opened() {
        for (auto& handlers : handlers_) {
            if (handlers.fullScreenOpened) handlers.fullScreenOpened();
            if (handlers.impressionRecorded) handlers.impressionRecorded();
        }
    }
    void Ended(bool watched) {
        // The reward comes before the closed handlers, so a listener can already tell on closing
        // whether it was earned.
        if (watched && earnedReward_) earnedReward_();
        for (auto& handlers : handlers_)
            if (handlers.fullScreenClosed) handlers.fullScreenClosed();
    }

private:
    StandInAdverts& network_;
    std::string unitId_;
    int number_;
    bool shown_ = false;
    bool destroyed_ = false;
    std::function<void()> earnedReward_;
    std::vector<Events> handlers_;
};

void StandInAdverts::Initialize(std::function<void()> complete) {
    if (complete) complete();
}

void StandInAdverts::LoadRewardedAd(const std::string& unitId, const std::vector<std::string>&,
                                    LoadAnswer answer) {
    requests_.push_back(unitId);
    // Settled when the load is asked for, so later changes to the settings do not affect it. With
    // filledUnits holding only "a", a load of "a" fills and "b" fails.
    const bool fills = fill && (filledUnits.empty() || filledUnits.count(unitId) > 0);
    Invoke("AnswerLoad", static_cast<float>(loadSeconds), [this, unitId, fills, answer] {
        if (!answer) return;
        if (fills)
            answer(std::make_shared<StandInVideo>(*this, unitId, ++videosMade_), std::nullopt);
        else
            answer(nullptr, std::string(kNoFill));
    });
}

void StandInAdverts::Play(const std::shared_ptr<StandInVideo>& video) {
    showing_ = video;
    video->Opened();
    if (player) {
        player->PlayClip(clipSeconds, [this](bool watched) { EndClip(watched); });
        return;
    }
    Invoke("EndClip", static_cast<float>(clipSeconds), [this] { EndClip(true); });
}

void StandInAdverts::EndClip(bool watched) {
    // Taking the video out first makes a second call do nothing, and lets a closed handler show
    // another video that is not cleared here.
    const std::shared_ptr<StandInVideo> video = std::move(showing_);
    if (!video) return;
    showing_.reset();
    // Cancelled before Ended, so that a clip started by a handler keeps its own timer.
    CancelInvoke("EndClip");
    video->Ended(watched);
}

bool StandInAdverts::AbortShowing() {
    if (!showingVideo()) return false;
    if (player)
        player->CloseClip();  // its `ended` says "closed early"
    else
        EndClip(false);
    return true;
}

}  // namespace engine
