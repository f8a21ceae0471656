// Outside services this build has none of: each operation says once in the log that it was asked
// for and is not available, and answers as an absent service would.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "EngineTestScene.h"
#include "fakes/FakeOutsideServices.h"
#include "platform/services/NullOutsideServices.h"

namespace engine::test {
namespace {

struct NullServicesTest : ::testing::Test, EngineTestScene {
    NullServicesTest() {
        // The empty set has null for each service, so all of them are filled in. This happens
        // before Start, so the new objects are in the scene when it starts.
        services = NullOutsideServices::FillIn(*scene, {});
        scene->Start();
    }
    // Counts the log lines that begin with the operation's name. rfind with position 0 can match
    // only at the start of the line, so a name appearing later in a line is not counted.
    int LinesNaming(const std::string& operation) const {
        int count = 0;
        for (const auto& line : log.infos())
            count += line.rfind(operation + " was asked for; not available", 0) == 0 ? 1 : 0;
        return count;
    }
    OutsideServices services;
};

// Pairs the name expected in the log with a call that triggers it. The call takes the services as
// an argument, so the table can be built without capturing the fixture.
struct Operation {
    std::string name;
    std::function<void(const OutsideServices&)> ask;
};

TEST_F(NullServicesTest, EveryOperationIsLoggedOnceHoweverOftenItIsAsked) {
    const Operation operations[] = {
        {"Adverts.SetAppPauseOnBackground",
         [](auto& s) { s.adverts->SetAppPauseOnBackground(true); }},
        {"Adverts.Initialize", [](auto& s) { s.adverts->Initialize({}); }},
        {"Adverts.LoadRewardedAd", [](auto& s) { s.adverts->LoadRewardedAd("unit", {}, {}); }},
        {"Consent.RequestInfoUpdate", [](auto& s) { s.consent->RequestInfoUpdate(false, {}); }},
        {"Consent.LoadConsentForm", [](auto& s) { s.consent->LoadConsentForm({}); }},
        {"Consent.PassToMediation", [](auto& s) { s.consent->PassToMediation({}); }},
        {"Analytics.CheckAndFixDependencies",
         [](auto& s) { s.analytics->CheckAndFixDependencies({}); }},
        {"Analytics.SetAnalyticsCollectionEnabled",
         [](auto& s) { s.analytics->SetAnalyticsCollectionEnabled(true); }},
        {"Analytics.SetUserProperty", [](auto& s) { s.analytics->SetUserProperty("a", "b"); }},
        {"Analytics.SetUserId", [](auto& s) { s.analytics->SetUserId("id"); }},
        {"Analytics.LogEvent", [](auto& s) { s.analytics->LogEvent("e", "e", 1); }},
        {"LocalNotifications.RegisterChannel",
         [](auto& s) { s.notifications->RegisterChannel({}); }},
        {"LocalNotifications.Schedule",
         [](auto& s) { s.notifications->Schedule("c", "t", "x", 1); }},
        {"LocalNotifications.CancelAll", [](auto& s) { s.notifications->CancelAll(); }},
        {"Review.RequestReviewFlow", [](auto& s) { s.review->RequestReviewFlow({}); }},
        {"Review.LaunchReviewFlow", [](auto& s) { s.review->LaunchReviewFlow({}); }},
        {"Share.ShareImage", [](auto& s) { s.share->ShareImage("p.png"); }},
        {"Share.ShareText", [](auto& s) { s.share->ShareText("hi"); }},
    };
    // The zero before the first request shows that no earlier operation logged under this name.
    // Two requests must then leave one line, so the repeat is silent.
    for (const auto& operation : operations) {
        EXPECT_EQ(LinesNaming(operation.name), 0) << operation.name;
        operation.ask(services);
        operation.ask(services);
        EXPECT_EQ(LinesNaming(operation.name), 1) << operation.name;
    }
    // The total catches lines that match no name in the table: 18 operations asked twice give 18
    // lines, not 36.
    EXPECT_EQ(log.infos().size(), std::size(operations));
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(NullServicesTest, AnswersAreThoseOfAnAbsentService) {
    std::optional<std::string> loadError, updateError, formError;
    // Both flags start as true, so they turn false only if the callback really runs and brings a
    // null object.
    bool adCame = true, formCame = true;
    services.adverts->LoadRewardedAd("unit", {"keyword"}, [&](auto ad, auto error) {
        adCame = ad != nullptr;
        loadError = error;
    });
    services.consent->RequestInfoUpdate(false, [&](auto error) { updateError = error; });
    services.consent->LoadConsentForm([&](auto form, auto error) {
        formCame = form != nullptr;
        formError = error;
    });
    // An optional tells a callback that never ran from one that reported a status.
    std::optional<AnalyticsDependency> dependency;
    services.analytics->CheckAndFixDependencies([&](AnalyticsDependency s) { dependency = s; });
    std::optional<int> reviewError;
    services.review->RequestReviewFlow([&](std::optional<int> code) { reviewError = code; });
    // This flag works the other way round: it must stay false, because the completion callback of
    // Initialize is not to be called.
    bool initialised = false;
    services.adverts->Initialize([&] { initialised = true; });

    EXPECT_FALSE(adCame);
    EXPECT_EQ(loadError, "not available");
    EXPECT_EQ(updateError, "not available");
    EXPECT_FALSE(formCame);
    EXPECT_EQ(formError, "not available");
    EXPECT_FALSE(services.consent->IsConsentFormAvailable());
    EXPECT_EQ(services.consent->consentStatus(), ConsentStatus::Unknown);
    ASSERT_TRUE(dependency.has_value());
    EXPECT_NE(*dependency, AnalyticsDependency::Available);
    EXPECT_TRUE(reviewError.has_value());
    EXPECT_FALSE(initialised) << "an SDK that cannot start never reports its start";
}

TEST_F(NullServicesTest, OnlyMissingServicesAreFilledInAndNoneAreMadeWhenAllAreGiven) {
    FakeOutsideServices fakes;
    OutsideServices some{};
    // Only analytics is given, so its pointer must come back untouched while the null ones are
    // replaced.
    some.analytics = &fakes.analytics;
    const OutsideServices filled = NullOutsideServices::FillIn(*scene, some);
    EXPECT_EQ(filled.analytics, &fakes.analytics);
    EXPECT_NE(filled.adverts, nullptr);
    EXPECT_NE(filled.share, nullptr);

    // Counted after the first FillIn, whose objects are already in the scene. A full set must add
    // none to that number.
    const std::size_t objects = scene->ObjectCount();
    const OutsideServices all = NullOutsideServices::FillIn(*scene, fakes.services());
    EXPECT_EQ(all.review, &fakes.review);
    EXPECT_EQ(all.notifications, &fakes.notifications);
    EXPECT_EQ(scene->ObjectCount(), objects);
}

TEST(AnalyticsDependencyNames, EveryStatusHasItsOwnName) {
    EXPECT_EQ(NameOf(AnalyticsDependency::Available), "Available");
    EXPECT_EQ(NameOf(AnalyticsDependency::UnavailableMissing), "UnavailableMissing");
    EXPECT_EQ(NameOf(AnalyticsDependency::UnavailableOther), "UnavailableOther");
    // These two are compared only with each other, so their exact wording is left open.
    EXPECT_NE(NameOf(AnalyticsDependency::UnavailableUpdating),
              NameOf(AnalyticsDependency::UnavailableUpdateRequired));
}

}  // namespace
}  // namespace engine::test
