/*
 * Lets tests play the outside world for code that talks to adverts, consent, analytics,
 * notifications, reviews, sharing and save files. Requests that expect a later answer are stored
 * with their callback in public vectors, and nothing happens until the test calls one of them.
 * Questions answered on the spot read public fields, which the test sets beforehand. The struct at
 * the end owns one fake of each kind and hands out plain pointers to them, so it must outlive
 * whatever uses them.
 */
#pragma once
// Recording, scriptable outside SDKs for tests: every request is kept with its answer callback,
// and the test answers when and how it likes (synchronously, later, or from another thread).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/Adverts.h"
#include "platform/services/Analytics.h"
#include "platform/services/Consent.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/OutsideServices.h"
#include "platform/services/Review.h"
#include "platform/services/SaveFiles.h"
#include "platform/services/Share.h"

namespace engine::test {

// Holds its own copies of the texts, because LogEvent receives views that may not last beyond the
// call. Equality compares the value exactly, without tolerance.
struct AnalyticsEvent {
    std::string name;
    std::string parameter;
    double value = 0;
    bool operator==(const AnalyticsEvent&) const = default;
};

class FakeAnalytics final : public Analytics {
public:
    void CheckAndFixDependencies(std::function<void(AnalyticsDependency)> answer) override {
        dependencyChecks.push_back(std::move(answer));
    }
    void SetAnalyticsCollectionEnabled(bool enabled) override { collectionEnabled = enabled; }
    void SetUserProperty(std::string_view name, std::string_view value) override {
        userProperties.emplace_back(name, value);
    }
    void SetUserId(std::string_view id) override { userId = id; }
    // Only the address is kept, so the clock must live as long as a test reads it from here.
    void UseClock(const WallClock& given) override { clock = &given; }
    void LogEvent(std::string_view name, std::string_view parameter, double value) override {
        // Throws before anything is recorded, so a failed send leaves no event behind.
        if (failSends) throw std::runtime_error("send failed");
        events.push_back({std::string(name), std::string(parameter), value});
    }
    // The names of the events sent so far, in order.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& event : events) names.push_back(event.name);
        return names;
    }

    std::vector<std::function<void(AnalyticsDependency)>> dependencyChecks;
    // Empty until the setter is called, which lets a test tell "never set" from "set to false".
    std::optional<bool> collectionEnabled;
    // A list rather than a map: setting the same property twice keeps both entries in order.
    std::vector<std::pair<std::string, std::string>> userProperties;
    std::string userId;
    const WallClock* clock = nullptr;
    std::vector<AnalyticsEvent> events;
    bool failSends = false;
};

class FakeRewardedAd final : public RewardedAd {
public:
    // Once destroyed, the ad can't be shown, whatever canShow says.
    bool CanShowAd() const override { return canShow && !destroyed; }
    // Counts every call without asking CanShowAd, so a show that should not have happened is
    // visible in the count. The parameter hides the member of the same name, hence the explicit
    // this. A second show replaces the reward callback of the first.
    void Show(std::function<void()> earnedReward) override {
        ++shows;
        this->earnedReward = std::move(earnedReward);
    }
    std::string ResponseInfo() const override { return responseInfo; }
    void AddEventHandlers(Events handlers) override { events.push_back(std::move(handlers)); }
    // Sets the flag only. The handlers and the reward callback stay, so a test can still fire them
    // after the destruction.
    void Destroy() override { destroyed = true; }

    bool canShow = true;
    bool destroyed = false;
    int shows = 0;
    std::string responseInfo = "fake response";
    std::function<void()> earnedReward;
    std::vector<Events> events;  // in the order they were added
};

class FakeAdverts final : public Adverts {
public:
    // One request with everything it was asked with. Loads are kept in order and none replaces
    // another, so a test can answer them in any order.
    struct Load {
        std::string unitId;
        std::vector<std::string> keywords;
        LoadAnswer answer;
    };
    void SetAppPauseOnBackground(bool pause) override { pauseOnBackground = pause; }
    void Initialize(std::function<void()> complete) override {
        initializations.push_back(std::move(complete));
    }
    void LoadRewardedAd(const std::string& unitId, const std::vector<std::string>& keywords,
                        LoadAnswer answer) override {
        loads.push_back({unitId, keywords, std::move(answer)});
    }

    // Empty means the setting was never touched.
    std::optional<bool> pauseOnBackground;
    std::vector<std::function<void()>> initializations;
    std::vector<Load> loads;
};

class FakeConsentForm final : public ConsentForm {
public:
    // Showing doesn't dismiss the form; that happens when the test calls the stored answer.
    void Show(ServiceAnswer dismissed) override { shows.push_back(std::move(dismissed)); }
    std::vector<ServiceAnswer> shows;
};

class FakeConsent final : public Consent {
public:
    // Both lists grow together, so the same index in each belongs to the same request.
    void RequestInfoUpdate(bool tagForUnderAgeOfConsent, ServiceAnswer answer) override {
        underAgeTags.push_back(tagForUnderAgeOfConsent);
        infoUpdates.push_back(std::move(answer));
    }
    bool IsConsentFormAvailable() const override { return formAvailable; }
    // Accepts the request without looking at formAvailable, so a test can also answer a load made
    // while no form is available.
    void LoadConsentForm(FormAnswer answer) override { formLoads.push_back(std::move(answer)); }
    ConsentStatus consentStatus() const override { return status; }
    PrivacyOptionsRequirementStatus privacyOptionsRequirementStatus() const override {
        return privacyOptions;
    }
    bool personalisedAdsAgreed() const override { return agreed; }
    void PassToMediation(const MediationConsent& flags) override { mediation.push_back(flags); }

    bool formAvailable = false;
    // Consent starts out unknown, and answering an info update does not change it. A test sets the
    // new status itself before it calls the answer.
    ConsentStatus status = ConsentStatus::Unknown;
    PrivacyOptionsRequirementStatus privacyOptions = PrivacyOptionsRequirementStatus::Unknown;
    bool agreed = false;
    std::vector<bool> underAgeTags;
    std::vector<ServiceAnswer> infoUpdates;
    std::vector<FormAnswer> formLoads;
    std::vector<MediationConsent> mediation;
};

class FakeNotifications final : public LocalNotifications {
public:
    struct Scheduled {
        std::string channelId, title, text;
        double fireTime = 0;
    };
    void RegisterChannel(const NotificationChannel& channel) override {
        channels.push_back(channel);
    }
    void Schedule(const std::string& channelId, const std::string& title, const std::string& text,
                  double fireTime) override {
        pending.push_back({channelId, title, text, fireTime});
    }
    // Channels stay registered. Since this empties the list, pending holds only what was scheduled
    // after the last cancel.
    void CancelAll() override {
        pending.clear();
        ++cancels;
    }
    void AskPermission() override { ++permissionAsks; }

    std::vector<NotificationChannel> channels;
    std::vector<Scheduled> pending;
    int cancels = 0;
    int permissionAsks = 0;
};

// Requesting and launching are recorded apart, so a test can fail the first and check that no
// launch followed.
class FakeReview final : public Review {
public:
    void RequestReviewFlow(Answer answer) override { requests.push_back(std::move(answer)); }
    void LaunchReviewFlow(Answer answer) override { launches.push_back(std::move(answer)); }
    std::vector<Answer> requests;
    std::vector<Answer> launches;
};

class FakeShare final : public Share {
public:
    // The path is noted but the picture is not opened, so it need not exist.
    Shared ShareImage(const std::string& picturePath) override {
        pictures.push_back(picturePath);
        return answer;
    }
    Shared ShareText(const std::string& text) override {
        texts.push_back(text);
        return answer;
    }
    std::vector<std::string> pictures;
    std::vector<std::string> texts;
    Shared answer{Shared::Where::ShareSheet, ""};  // what every share answers
};

class FakeSaveFiles final : public SaveFiles {
public:
    struct File {
        std::string name, text;
    };
    // The refusal text decides the result: with "disk full" the call returns false and passes that
    // text on, and with an empty one it returns true and clears the error.
    bool HandOver(const std::string& name, const std::string& text, std::string& error) override {
        handed.push_back({name, text});
        error = refusal;
        return refusal.empty();
    }
    // Success means only that the question was put. No file comes back from here; the call just
    // counts.
    bool AskForFile(std::string& error) override {
        ++asks;
        error = refusal;
        return refusal.empty();
    }
    std::vector<File> handed;  // every hand-over, refused ones too
    std::string refusal;       // why every hand-over and ask fails; empty: they all succeed
    int asks = 0;              // refused ones too
};

// All seven, for a scene builder; `offersSaveFiles` false builds as a platform without them.
struct FakeOutsideServices {
    FakeAdverts adverts;
    FakeConsent consent;
    FakeAnalytics analytics;
    FakeNotifications notifications;
    FakeReview review;
    FakeShare share;
    FakeSaveFiles saveFiles;
    // Read when services() is called, so it has to be set before that.
    bool offersSaveFiles = true;

    // The pointers are listed by position and must follow the order of the fields in
    // OutsideServices. They point into this very object, so a copy of it needs its own call.
    OutsideServices services() {
        return {&adverts,
                &consent,
                &analytics,
                &notifications,
                &review,
                &share,
                offersSaveFiles ? &saveFiles : nullptr};
    }
};

}  // namespace engine::test
