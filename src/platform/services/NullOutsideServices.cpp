/*
 * Fills the gaps in a set of services with one scene component that implements all six interfaces.
 * Its operations report through Asked, then give a fixed negative answer or do nothing. Callbacks
 * that get an answer are called before the operation returns, on the caller's thread, so a caller
 * must be ready for its handler to run inside its own call.
 */
#include "NullOutsideServices.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"

namespace engine {

// A full set comes back unchanged and adds no object to the scene. Otherwise a single object
// serves all the missing entries, each pointer being converted to the matching base. Those
// pointers are good only as long as the scene keeps the component, so the filled set must not
// outlive it.
OutsideServices NullOutsideServices::FillIn(Scene& scene, const OutsideServices& given) {
    OutsideServices filled = given;
    if (filled.adverts && filled.consent && filled.analytics && filled.notifications &&
        filled.review && filled.share)
        return filled;
    auto& nulls = scene.CreateObject("NullOutsideServices").AddComponent<NullOutsideServices>();
    if (!filled.adverts) filled.adverts = &nulls;
    if (!filled.consent) filled.consent = &nulls;
    if (!filled.analytics) filled.analytics = &nulls;
    if (!filled.notifications) filled.notifications = &nulls;
    if (!filled.review) filled.review = &nulls;
    if (!filled.share) filled.share = &nulls;
    return filled;
}

// The insert reports whether the name is new, so a repeated call returns before logging. The
// service prefix in each name keeps operations of different services apart in the set.
void NullOutsideServices::Asked(const std::string& operation) {
    if (!reported_.insert(operation).second) return;
    scene().log().Info(operation + " was asked for; " + kNotAvailable + " in this build");
}

void NullOutsideServices::SetAppPauseOnBackground(bool) {
    Asked("Adverts.SetAppPauseOnBackground");
}

// The callback is dropped without a call, so nothing a caller needs in every build may wait for
// it.
void NullOutsideServices::Initialize(std::function<void()>) {
    Asked("Adverts.Initialize");  // never completes, as an SDK that cannot start
}

void NullOutsideServices::LoadRewardedAd(const std::string&, const std::vector<std::string>&,
                                         LoadAnswer answer) {
    Asked("Adverts.LoadRewardedAd");
    // No video comes with the error, so the handler has to check the pointer before using it.
    if (answer) answer(nullptr, std::string(kNotAvailable));
}

void NullOutsideServices::RequestInfoUpdate(bool, ServiceAnswer answer) {
    Asked("Consent.RequestInfoUpdate");
    if (answer) answer(std::string(kNotAvailable));
}

void NullOutsideServices::LoadConsentForm(FormAnswer answer) {
    Asked("Consent.LoadConsentForm");
    if (answer) answer(nullptr, std::string(kNotAvailable));
}

void NullOutsideServices::PassToMediation(const MediationConsent&) {
    Asked("Consent.PassToMediation");
}

void NullOutsideServices::CheckAndFixDependencies(std::function<void(AnalyticsDependency)> answer) {
    Asked("Analytics.CheckAndFixDependencies");
    // Answering with a status other than Available tells the caller that the check is finished and
    // failed, instead of leaving it waiting.
    if (answer) answer(AnalyticsDependency::UnavailableOther);
}

void NullOutsideServices::SetAnalyticsCollectionEnabled(bool) {
    Asked("Analytics.SetAnalyticsCollectionEnabled");
}

void NullOutsideServices::SetUserProperty(std::string_view, std::string_view) {
    Asked("Analytics.SetUserProperty");
}

void NullOutsideServices::SetUserId(std::string_view) { Asked("Analytics.SetUserId"); }

// Only the operation is remembered, not the event's name, so a hundred different events still make
// one log line.
void NullOutsideServices::LogEvent(std::string_view, std::string_view, double) {
    Asked("Analytics.LogEvent");
}

void NullOutsideServices::RegisterChannel(const NotificationChannel&) {
    Asked("LocalNotifications.RegisterChannel");
}

void NullOutsideServices::Schedule(const std::string&, const std::string&, const std::string&,
                                   double) {
    Asked("LocalNotifications.Schedule");
}

void NullOutsideServices::CancelAll() { Asked("LocalNotifications.CancelAll"); }

// Both review steps answer with the same failure code, so a caller that goes on to launch after a
// failed request is refused again.
void NullOutsideServices::RequestReviewFlow(Answer answer) {
    Asked("Review.RequestReviewFlow");
    if (answer) answer(kReviewUnavailable);
}

void NullOutsideServices::LaunchReviewFlow(Answer answer) {
    Asked("Review.LaunchReviewFlow");
    if (answer) answer(kReviewUnavailable);
}

// The path is neither opened nor checked; the answer is Nowhere even for a picture that exists.
Shared NullOutsideServices::ShareImage(const std::string&) {
    Asked("Share.ShareImage");
    return {Shared::Where::Nowhere, kNotAvailable};
}

Shared NullOutsideServices::ShareText(const std::string&) {
    Asked("Share.ShareText");
    return {Shared::Where::Nowhere, kNotAvailable};
}

}  // namespace engine
