/*
 * Takes rewarded videos through loading, showing and release. RADStart fills the unit ids, without
 * which nothing loads; RequestAds then loads only while AdToShow holds no showable video, and each
 * load schedules another check. An accepted answer lands in AdToShow, a show moves it to
 * `showing_`, and its closed or failed event leads to EndShow and a new request. The SDK callbacks
 * go through the main-thread queue before they touch this state.
 */
#include "shell/RAD.h"

#include "platform/engine/Log.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/Scene.h"
#include "platform/services/Adverts.h"
#include "shell/ADManager.h"
#include "shell/TipsManager.h"

namespace Quillmoor::Plus {

namespace {

using engine::RewardedAd;
using AdPointer = std::shared_ptr<RewardedAd>;
using Error = std::optional<std::string>;

}  // namespace

void RAD::RADStart() {
    IDToLoad = {adUnitIdHigh, adUnitIdMiddle, adUnitIdAll};
    NextID = 0;
    RequestAds();
}

void RAD::RequestAds() {
    if (AdToShow == nullptr || !AdToShow->CanShowAd()) LoadRewardedAd();
}

void RAD::SetNextID() {
    // Stops at 2, the last of the three ids: from 0, successive loads use indexes 0, 1, 2, 2 until
    // a reward or RADStart sets it back to 0.
    if (NextID < 2) ++NextID;
}

void RAD::Release(AdPointer& ad) {
    // The parameter is a reference, so the caller's own slot ends up null; an empty slot is
    // accepted.
    if (ad == nullptr) return;
    ad->Destroy();
    ad.reset();
}

void RAD::LoadRewardedAd() {
    if (IDToLoad.empty() || sdk == nullptr) return;  // the adverts have not started
    // Drops the check left by an earlier load, so one retry at most is pending and its 3 s count
    // from the newest request. readyToShow relies on this when it asks IsInvoking.
    CancelInvoke();
    Release(AdToShow);
    const std::string& unitId = IDToLoad[static_cast<std::size_t>(NextID)];
    sdk->LoadRewardedAd(unitId, {keyword},
                        engine::OnMainThread<AdPointer, Error>(scene().mainThreadQueue(),
                                                               [this](AdPointer ad, Error error) {
                                                                   OnAdLoaded(std::move(ad), error);
                                                               }));
    // Moves on when the request goes out, without waiting for its answer, so a successful load
    // advances the index too.
    SetNextID();
    // Runs whatever the answer was: RequestAds does nothing if a showable video has arrived by
    // then, and otherwise asks with the next id. An answer slower than 3 s can therefore overlap
    // with a later one.
    Invoke(kRetryCall, kRetrySeconds, [this] { RequestAds(); });
}

void RAD::OnAdLoaded(AdPointer ad, Error error) {
    engine::Log& log = scene().log();
    // An error counts as a failure even if a video came with it; that video is released. No retry
    // starts here, as the check scheduled by LoadRewardedAd follows.
    if (ad == nullptr || error) {
        log.Info("Rewarded ad failed to load an ad with error : " +
                 error.value_or("no video in the answer"));
        Release(ad);
        return;
    }
    log.Info("Rewarded ad loaded with response : " + ad->ResponseInfo());
    RegisterEventHandlers(ad);
    RegisterReloadHandler(ad);
    if (AdToShow != ad) Release(AdToShow);  // the newest answer replaces an older video
    AdToShow = std::move(ad);
    if (AdToShow->CanShowAd()) ADManager::Get().VideoLoaded();
}

bool RAD::readyToShow() {
    if (AdToShow != nullptr && AdToShow->CanShowAd()) return true;
    // Screens ask on every earning tick; while a request is younger than the retry interval its
    // scheduled check follows it up, so asking does not flood the network with requests.
    if (!IsInvoking(kRetryCall)) RequestAds();
    return false;
}

void RAD::ShowRewardBasedVideo() {
    if (AdToShow != nullptr && AdToShow->CanShowAd()) {
        showing_ = std::move(AdToShow);
        // Cleared before each show, or a reward from an earlier video would keep EndShow from
        // reporting one that ended unpaid.
        earnedThisShow_ = false;
        showing_->Show(
            engine::OnMainThread<>(scene().mainThreadQueue(), [this] { OnEarnedReward(); }));
        return;
    }
    scene().log().Info("Reward based video ad is not ready yet");
    TipsManager::Get().ShowMessage(kNotReadyTip, ADManager::kTipSeconds);
    // Unlike readyToShow, this does not wait for a scheduled retry: the request goes out now and
    // restarts the 3 s.
    RequestAds();
}

void RAD::OnEarnedReward() {
    earnedThisShow_ = true;
    ADManager::Get().GetVideoReward();
    NextID = 0;
}

void RAD::EndShow(const std::weak_ptr<RewardedAd>& ended, bool closedByPlayer) {
    // The local pointer keeps the object alive until this returns, even after Release has emptied
    // the slot that held it.
    const AdPointer ad = ended.lock();
    if (ad == nullptr) return;  // released already
    if (showing_ == ad) {
        // Released before the report, so showing() is already false when ADManager hears of the
        // unpaid end.
        Release(showing_);
        if (!earnedThisShow_) ADManager::Get().VideoEndedWithoutReward(closedByPlayer);
    } else if (AdToShow == ad) {
        Release(AdToShow);
    }
}

void RAD::RegisterEventHandlers(const AdPointer& ad) {
    const auto queue = scene().mainThreadQueue();
    engine::Log* log = &scene().log();
    // Weak because the handlers are handed to the ad itself: a shared pointer stored in them would
    // keep the ad alive through its own events.
    const std::weak_ptr<RewardedAd> self = ad;
    RewardedAd::Events events;
    events.paid = engine::OnMainThread<std::int64_t, std::string>(
        queue, [log](std::int64_t value, std::string currency) {
            log->Info("Rewarded ad paid " + std::to_string(value) + " " + currency + ".");
        });
    events.impressionRecorded =
        engine::OnMainThread<>(queue, [log] { log->Info("Rewarded ad recorded an impression."); });
    events.clicked =
        engine::OnMainThread<>(queue, [log] { log->Info("Rewarded ad was clicked."); });
    events.fullScreenOpened = engine::OnMainThread<>(
        queue, [log] { log->Info("Rewarded ad full screen content opened."); });
    events.fullScreenClosed = engine::OnMainThread<>(queue, [this, log, self] {
        log->Info("Rewarded ad full screen content closed.");
        EndShow(self, true);
        RequestAds();
    });
    events.fullScreenFailed =
        engine::OnMainThread<std::string>(queue, [this, log, self](std::string error) {
            log->Info("Rewarded ad failed to open full screen content with error : " + error);
            EndShow(self, false);
            RequestAds();
        });
    ad->AddEventHandlers(std::move(events));
}

void RAD::RegisterReloadHandler(const AdPointer& ad) {
    const auto queue = scene().mainThreadQueue();
    engine::Log* log = &scene().log();
    RewardedAd::Events events;
    events.fullScreenClosed = engine::OnMainThread<>(queue, [this, log] {
        log->Info("Rewarded Ad full screen content closed.");
        RequestAds();
    });
    events.fullScreenFailed =
        engine::OnMainThread<std::string>(queue, [this, log](std::string error) {
            log->Info("Rewarded ad failed to open full screen content with error : " + error);
            RequestAds();
        });
    ad->AddEventHandlers(std::move(events));
}

}  // namespace Quillmoor::Plus
