#pragma once
// Stand-ins for outside SDKs that this build has none of: each operation logs once what was
// asked and that it is not available here, and answers as an absent service would (no video, no
// consent form, analytics unavailable, a review request that fails, nothing scheduled or shared).
// A scene component, so its log lines go to the scene's log and it lives as long as the scene.
#include <set>
#include <string>

#include "Adverts.h"
#include "Analytics.h"
#include "Consent.h"
#include "LocalNotifications.h"
#include "OutsideServices.h"
#include "Review.h"
#include "Share.h"
#include "platform/engine/Component.h"

namespace engine {

class Scene;

class NullOutsideServices final : public Behaviour<NullOutsideServices>,
                                  public Adverts,
                                  public Consent,
                                  public Analytics,
                                  public LocalNotifications,
                                  public Review,
                                  public Share {
public:
    // `given` with every null entry pointing to a null service in `scene` (created only when an
    // entry is missing).
    static OutsideServices FillIn(Scene& scene, const OutsideServices& given);

    void SetAppPauseOnBackground(bool pause) override;
    void Initialize(std::function<void()> complete) override;
    void LoadRewardedAd(const std::string& unitId, const std::vector<std::string>& keywords,
                        LoadAnswer answer) override;

    void RequestInfoUpdate(bool tagForUnderAgeOfConsent, ServiceAnswer answer) override;
    bool IsConsentFormAvailable() const override { return false; }
    void LoadConsentForm(FormAnswer answer) override;
    ConsentStatus consentStatus() const override { return ConsentStatus::Unknown; }
    PrivacyOptionsRequirementStatus privacyOptionsRequirementStatus() const override {
        return PrivacyOptionsRequirementStatus::Unknown;
    }
    bool personalisedAdsAgreed() const override { return false; }
    void PassToMediation(const MediationConsent& flags) override;

    void CheckAndFixDependencies(std::function<void(AnalyticsDependency)> answer) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void SetUserId(std::string_view id) override;
    void LogEvent(std::string_view name, std::string_view parameter, double value) override;

    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const std::string& channelId, const std::string& title, const std::string& text,
                  double fireTime) override;
    void CancelAll() override;

    void RequestReviewFlow(Answer answer) override;
    void LaunchReviewFlow(Answer answer) override;

    Shared ShareImage(const std::string& picturePath) override;
    Shared ShareText(const std::string& text) override;

    static constexpr const char* kNotAvailable = "not available";
    static constexpr int kReviewUnavailable = -1;

private:
    void Asked(const std::string& operation);
    std::set<std::string> reported_;
};

}  // namespace engine
