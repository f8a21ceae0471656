#pragma once
// The rewarded-video slot: at most one loaded video, reloaded after every show, a new request
// every 3 s while nothing is loaded, over three ad-unit ids (high, middle, then all, staying on
// all; back to high after a reward). Every answer of the advertising SDK comes back through the
// scene's main-thread queue. A video replaced by a newer one, or shown, is released.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/SingleInstance.h"

namespace engine {
class Adverts;
class RewardedAd;
}  // namespace engine

namespace Quillmoor::Plus {

class RAD : public engine::SingleInstance<RAD> {
public:
    static inline RAD*& RADs = instance;

    // Scene data: the advertising account's unit ids and the request's targeting keyword.
    std::string adUnitIdHigh;
    std::string adUnitIdMiddle;
    std::string adUnitIdAll;
    std::string keyword;
    engine::Adverts* sdk = nullptr;
    void RequiredReferences(engine::References& refs) const override { refs.Require("sdk", sdk); }

    std::vector<std::string> IDToLoad;  // empty until the adverts start
    int NextID = 0;                     // index into IDToLoad of the next request
    std::shared_ptr<engine::RewardedAd> AdToShow;

    // Builds the unit list, goes back to the first unit and checks readiness; a video already
    // loaded stays.
    void RADStart();
    void LoadRewardedAd();
    void ShowRewardBasedVideo();
    // True when a video can be shown; otherwise starts a load at once, unless one went out less
    // than the retry interval ago.
    bool readyToShow();
    bool showing() const { return showing_ != nullptr; }

    static constexpr float kRetrySeconds = 3.0f;
    static constexpr const char* kRetryCall = "RequestAds";
    static constexpr const char* kNotReadyTip = "Video ad is not ready, Please try again...";

private:
    void RequestAds();
    void SetNextID();
    void OnAdLoaded(std::shared_ptr<engine::RewardedAd> ad, std::optional<std::string> error);
    void RegisterEventHandlers(const std::shared_ptr<engine::RewardedAd>& ad);
    void RegisterReloadHandler(const std::shared_ptr<engine::RewardedAd>& ad);
    void OnEarnedReward();
    // The show of `ad` is over (closed or failed): it is released, and a video that paid nothing
    // is reported as such.
    void EndShow(const std::weak_ptr<engine::RewardedAd>& ended, bool closedByPlayer);
    void Release(std::shared_ptr<engine::RewardedAd>& ad);

    // The video on screen: taken out of AdToShow when shown, so a readiness check during the show
    // loads the next one instead of releasing the one playing.
    std::shared_ptr<engine::RewardedAd> showing_;
    bool earnedThisShow_ = false;
};

}  // namespace Quillmoor::Plus
