// Rewarded videos in the main scene, on recording SDKs the test answers itself: the consent step
// starts the adverts (with the Disagree flags until an answer says otherwise), the slot keeps one
// video, retries every 3 s over the three unit ids of the settings file, releases what it drops,
// and a watched video pays the one receiver of its mode at once.
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "MainSceneFixture.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ui.h"
#include "platform/services/Consent.h"
#include "screens/MainUIManager.h"
#include "shell/ADManager.h"
#include "shell/DataManager.h"
#include "shell/GameSettings.h"
#include "shell/Popups.h"
#include "shell/RAD.h"
#include "shell/TipsManager.h"
#include "shell/UmpManager.h"

namespace Quillmoor::Zarvok::test {
namespace {

using engine::ConsentStatus;
using engine::MediationConsent;
using engine::test::FakeConsentForm;
using engine::test::FakeRewardedAd;
using Plus::ADManager;
using Plus::RAD;

// Fields: has user consent, is age-restricted user, do not sell, gdpr.consent, privacy.consent.
constexpr MediationConsent kAgree{true, false, false, true, true};
// doNotSell is the one flag that a refusal turns on; kAgree and kDisagree differ in every field
// except the age flag.
constexpr MediationConsent kDisagree{false, false, true, false, false};

// Compares field by field, so a field added to MediationConsent must be added here or a difference
// in it goes unnoticed. The tests write EXPECT_TRUE(a == b) because EXPECT_EQ compares inside
// gtest, where this operator is not found.
bool operator==(const MediationConsent& a, const MediationConsent& b) {
    return a.hasUserConsent == b.hasUserConsent && a.isAgeRestrictedUser == b.isAgeRestrictedUser &&
           a.doNotSell == b.doNotSell && a.gdprConsent == b.gdprConsent &&
           a.privacyConsent == b.privacyConsent;
}

// The fakes keep the game's callbacks in outside, and a test plays the SDK by calling them. The
// helpers then run a frame, because an answer is handled on the main thread's next frame and not
// inside the callback.
class Adverts : public MainSceneTest {
protected:
    // The game started and the advertising SDK's initialisation answered.
    void StartAdverts() {
        // Fresh preferences on each call, so a test that starts twice in a loop carries nothing
        // stored into its second pass.
        StartGameOn(engine::MakeMemoryPreferences());
        // A failed ASSERT leaves only this helper, not the calling test. On a second call the
        // count is one only if the test has reset outside first.
        ASSERT_EQ(outside.adverts.initializations.size(), 1u);
        outside.adverts.initializations[0]();
        // This frame handles the answer and sends the first load request, so tests can use
        // loads[0] right after StartAdverts.
        game().RunFrames(1);
        engine::RecordingLog log;
        units = Plus::LoadGameSettings(scene().services().resources, log).rewardedVideo;
        // Set by hand because the analytics dependency check is not answered here, while several
        // tests count the RewardVideo events.
        Plus::DataManager::Get().isReady = true;
    }
    // The unit ids of the load requests so far, as indexes into high, middle, all.
    std::vector<int> UnitIndexes() const {
        std::vector<int> indexes;
        for (const auto& load : outside.adverts.loads) {
            const std::string& id = load.unitId;
            // An id that matches none of the three becomes -1, so a request with a wrong unit
            // fails the comparison instead of being left out.
            indexes.push_back(id == units.adUnitIdHigh     ? 0
                              : id == units.adUnitIdMiddle ? 1
                              : id == units.adUnitIdAll    ? 2
                                                           : -1);
        }
        return indexes;
    }
    // Answers the request at position load with a video and no error; at() throws if no such
    // request was made. The test shares ownership of the video, so it can still read destroyed
    // after the game has dropped it.
    std::shared_ptr<FakeRewardedAd> Fill(std::size_t load) {
        auto ad = std::make_shared<FakeRewardedAd>();
        outside.adverts.loads.at(load).answer(ad, std::nullopt);
        game().RunFrames(1);
        return ad;
    }
    // The error text matters: the retry test looks for it in the log.
    void Fail(std::size_t load, std::shared_ptr<FakeRewardedAd> ad = nullptr) {
        outside.adverts.loads.at(load).answer(ad, std::string("no fill"));
        game().RunFrames(1);
    }
    // Every handler of `ad` for one event, in the order they were attached, then a frame.
    template <class Event, class... Args>
    void Fire(FakeRewardedAd& ad, Event event, Args... args) {
        // The pointer to member picks which handler to call, so one helper serves fullScreenClosed
        // without arguments and fullScreenFailed with its message. Handlers that were not set are
        // skipped.
        for (auto& handlers : ad.events)
            if (handlers.*event) (handlers.*event)(args...);
        game().RunFrames(1);
    }
    void Earn(FakeRewardedAd& ad) {
        // The tests play the video before they call this; without a reward callback in place the
        // helper stops here rather than call an empty one.
        ASSERT_TRUE(ad.earnedReward);
        ad.earnedReward();
        game().RunFrames(1);
    }
    int EventsNamed(const std::string& name) const {
        int count = 0;
        for (const auto& event : outside.analytics.events) count += event.name == name;
        return count;
    }

    // Empty until StartAdverts has run, so UnitIndexes means nothing before that.
    Plus::GameSettings::RewardedVideo units;
};

TEST_F(Adverts, NothingIsReadyOrLoadedBeforeTheSdkHasInitialised) {
    StartGame();
    game().Advance(10);
    // Asked before the loads are checked, so the next line also shows that a readiness query sends
    // no request while the SDK is uninitialised.
    EXPECT_FALSE(ADManager::Get().isRADReady());
    EXPECT_TRUE(outside.adverts.loads.empty());
    EXPECT_TRUE(outside.consent.mediation.empty());
    // The background setting does not wait for the initialisation to be answered.
    EXPECT_EQ(outside.adverts.pauseOnBackground, std::optional<bool>(true));
}

TEST_F(Adverts, TheFirstStartCarriesTheFlagsOfTheAnswerOnFileAndDisagreesWithoutOne) {
    for (const bool agreed : {false, true}) {
        SCOPED_TRACE(agreed ? "agreed on file" : "no answer on file");
        // Clears the recordings of the previous pass, so index 0 and the counts below refer to
        // this start. The answer on file has to be set after this and before StartAdverts.
        outside = {};
        outside.consent.agreed = agreed;
        StartAdverts();
        ASSERT_EQ(outside.consent.mediation.size(), 1u);
        EXPECT_TRUE(outside.consent.mediation[0] == (agreed ? kAgree : kDisagree));
        EXPECT_EQ(UnitIndexes(), std::vector<int>{0});
        EXPECT_EQ(outside.adverts.loads[0].keywords, std::vector<std::string>{units.keyword});
        EXPECT_EQ(outside.consent.underAgeTags, std::vector<bool>{false});
    }
}

// A player who refused (or has not answered) is never marked for sale, and nobody is marked
// age-restricted: the consent request already says the player is of age.
TEST_F(Adverts, DoNotSellIsSetExactlyWhenThePlayerDidNotAgree) {
    for (const bool agreed : {false, true}) {
        SCOPED_TRACE(agreed ? "agreed" : "not agreed");
        outside = {};
        outside.consent.agreed = agreed;
        StartAdverts();
        ASSERT_FALSE(outside.consent.mediation.empty());
        const MediationConsent& sent = outside.consent.mediation.back();
        EXPECT_EQ(sent.doNotSell, !agreed);
        EXPECT_FALSE(sent.isAgeRestrictedUser);
        EXPECT_EQ(sent.hasUserConsent, agreed);
    }
}

TEST_F(Adverts, EachAnswerOfTheFormRestartsTheAdvertsWithItsOwnFlags) {
    for (const bool agreed : {true, false}) {
        SCOPED_TRACE(agreed ? "agree" : "disagree");
        outside = {};
        outside.consent.formAvailable = true;
        outside.consent.status = ConsentStatus::Required;
        StartAdverts();
        // The consent steps run in a chain: an info update without an error asks for the form, the
        // loaded form is shown, and its closing sends the flags. Each link needs its own answer
        // and a frame.
        outside.consent.infoUpdates.at(0)(std::nullopt);
        game().RunFrames(1);
        auto form = std::make_shared<FakeConsentForm>();
        outside.consent.formLoads.at(0)(form, std::nullopt);
        game().RunFrames(1);
        ASSERT_EQ(form->shows.size(), 1u);
        EXPECT_TRUE(Plus::UmpManager::Get().privacyOptionsOffered);
        // Whatever privacy-options status the SDK reports, the player's answer decides.
        outside.consent.privacyOptions = agreed
                                             ? engine::PrivacyOptionsRequirementStatus::NotRequired
                                             : engine::PrivacyOptionsRequirementStatus::Required;
        // The new answer goes on file before the form's callback runs, because the flags are
        // worked out from it once the form closes.
        outside.consent.agreed = agreed;
        outside.consent.status = ConsentStatus::Obtained;
        form->shows[0](std::nullopt);
        game().RunFrames(1);
        // One set of flags from the start, before any answer, and one from the closed form.
        ASSERT_EQ(outside.consent.mediation.size(), 2u);
        EXPECT_TRUE(outside.consent.mediation[0] == kDisagree);
        EXPECT_TRUE(outside.consent.mediation[1] == (agreed ? kAgree : kDisagree));
        EXPECT_TRUE(ADManager::Get().isAdReady);
        // The form is loaded again and, the status being obtained, not shown.
        ASSERT_EQ(outside.consent.formLoads.size(), 2u);
        // The same form object is handed back, so a show count still at 1 proves that this second
        // load did not display it.
        outside.consent.formLoads[1](form, std::nullopt);
        game().RunFrames(1);
        EXPECT_EQ(form->shows.size(), 1u);
    }
}

TEST_F(Adverts, AConsentErrorIsLoggedAndTheAdvertsKeepTheDisagreeFlags) {
    // With a form available, the empty list of form loads below can be put down to the error
    // alone.
    outside.consent.formAvailable = true;
    StartAdverts();
    outside.consent.infoUpdates.at(0)(std::string("offline"));
    game().RunFrames(1);
    EXPECT_TRUE(outside.consent.formLoads.empty());
    ASSERT_EQ(outside.consent.mediation.size(), 1u);
    EXPECT_TRUE(outside.consent.mediation[0] == kDisagree);
    EXPECT_TRUE(game().log().Contains("offline"));
}

TEST_F(Adverts, WhereNoConsentIsRequiredTheAdvertsRestartAgreedAndNoPrivacyOptionsAreOffered) {
    outside.consent.formAvailable = true;
    outside.consent.status = ConsentStatus::NotRequired;
    StartAdverts();
    outside.consent.infoUpdates.at(0)(std::nullopt);
    game().RunFrames(1);
    outside.consent.formLoads.at(0)(std::make_shared<FakeConsentForm>(), std::nullopt);
    game().RunFrames(1);
    ASSERT_EQ(outside.consent.mediation.size(), 2u);
    // The test puts no answer on file, so the agree flags follow from the NotRequired status.
    EXPECT_TRUE(outside.consent.mediation[1] == kAgree);
    EXPECT_FALSE(Plus::UmpManager::Get().privacyOptionsOffered);
}

TEST_F(Adverts, PrivacyOptionsShowTheFormAgainAfterTheAnswerIsOnFile) {
    outside.consent.status = ConsentStatus::Obtained;
    outside.consent.agreed = true;
    StartAdverts();
    Plus::UmpManager::Get().ShowPrivacyOptions();
    auto form = std::make_shared<FakeConsentForm>();
    // ShowPrivacyOptions asks for the form itself, without an info update being answered, and
    // shows it although the status is already Obtained.
    outside.consent.formLoads.at(0)(form, std::nullopt);
    game().RunFrames(1);
    ASSERT_EQ(form->shows.size(), 1u);
    outside.consent.agreed = false;
    form->shows[0](std::nullopt);
    game().RunFrames(1);
    EXPECT_TRUE(outside.consent.mediation.back() == kDisagree);
}

TEST_F(Adverts, WithNoFillARequestGoesOutEvery3SecondsOverTheUnitsHighMiddleThenAll) {
    StartAdverts();
    ASSERT_FALSE(units.adUnitIdHigh.empty());
    // Requests go out at about 0, 3, 6, 9 and 12 s; stopping at 13 leaves the fifth answered and
    // the sixth, due at 15, not yet sent.
    for (int second = 1; second <= 13; ++second) {
        game().Advance(1);
        // Goes by index and reads the size anew each time, because the frame inside Fail may add a
        // request to the vector. Clearing answer afterwards makes each request fail just once.
        for (std::size_t load = 0; load < outside.adverts.loads.size(); ++load)
            if (outside.adverts.loads[load].answer) {
                Fail(load);
                outside.adverts.loads[load].answer = nullptr;
            }
    }
    // After high and middle the search stays on the last unit and does not return to high.
    EXPECT_EQ(UnitIndexes(), (std::vector<int>{0, 1, 2, 2, 2}));
    EXPECT_FALSE(ADManager::Get().isRADReady());
    EXPECT_TRUE(game().log().Contains("Rewarded ad failed to load an ad with error : no fill"));
}

TEST_F(Adverts, AReadinessQueryLoadsAtOnceOnlyWhenNoRequestIsYoungerThanTheRetry) {
    StartAdverts();
    // Every earning tick asks; a request still within its 3 s is left to its scheduled check.
    for (int ask = 0; ask < 20; ++ask) {
        EXPECT_FALSE(ADManager::Get().isRADReady());
        game().Advance(0.1);
    }
    // Twenty queries over 2 s add no request, since the first one is still younger than 3 s.
    EXPECT_EQ(outside.adverts.loads.size(), 1u);
    // Brings the clock to about 3.1 s, just past the scheduled check.
    game().Advance(1.1);
    EXPECT_EQ(outside.adverts.loads.size(), 2u);  // the retry, 3 s after the first
    const auto ad = Fill(1);
    game().Advance(3.5);  // the retry found the video and stopped
    // The second request is now more than 3 s old, so the query that drops this video may load at
    // once.
    ad->canShow = false;
    EXPECT_FALSE(ADManager::Get().isRADReady());
    EXPECT_EQ(outside.adverts.loads.size(), 3u);
}

TEST_F(Adverts, ALoadedVideoStopsTheRetriesAndANewerAnswerReplacesAndReleasesIt) {
    StartAdverts();
    const auto first = Fill(0);
    // More than three retry periods pass without a second request.
    game().Advance(10);
    EXPECT_EQ(outside.adverts.loads.size(), 1u);
    EXPECT_TRUE(ADManager::Get().isRADReady());
    first->canShow = false;  // the SDK no longer allows it: it is dropped and loaded anew
    EXPECT_FALSE(ADManager::Get().isRADReady());
    EXPECT_TRUE(first->destroyed);
    const auto second = Fill(1);
    // Answers the same request a second time, which delivers a new video while one is still held.
    const auto third = Fill(1);
    EXPECT_TRUE(second->destroyed);
    EXPECT_FALSE(third->destroyed);
    EXPECT_EQ(RAD::RADs->AdToShow, third);
}

TEST_F(Adverts, AWatchedFreeRubiesVideoPaysFiveRubiesAtOnceThenReloadsTwiceFromTheHighUnit) {
    StartAdverts();
    // Lets the retry send its request to the middle unit while the first request is still
    // unanswered, so load 1 exists to be filled.
    game().Advance(3);
    Fail(0);
    const auto ad = Fill(1);  // from the middle unit
    const int rubies = data().rubies;
    MainUIManager::Get().ShowRewardVedio();
    ASSERT_EQ(ad->shows, 1);
    Earn(*ad);
    // Checked before the close event is fired: the reward itself pays, not the closing of the
    // video.
    EXPECT_EQ(data().rubies, rubies + 5);
    EXPECT_EQ(store().GetInt("rubies", -1), rubies + 5);
    EXPECT_FALSE(Shown("FreeRubiesBtn"));
    EXPECT_TRUE(Popups::Get().IsOpen("GetVideoRewardAnime"));
    EXPECT_EQ(EventsNamed("RewardVideo-1"), 1);
    // Counted after the reward, so the difference below is the work of the close event alone.
    const std::size_t before = outside.adverts.loads.size();
    Fire(*ad, &engine::RewardedAd::Events::fullScreenClosed);
    EXPECT_TRUE(ad->destroyed);
    EXPECT_EQ(outside.adverts.loads.size(), before + 2);
    const std::vector<int> indexes = UnitIndexes();
    // The last two requests are high and middle, although the watched video came from the middle
    // unit: the close starts the order over.
    EXPECT_EQ(std::vector<int>(indexes.end() - 2, indexes.end()), (std::vector<int>{0, 1}));
}

TEST_F(Adverts, AWatchedBoostVideoAddsTheFreeBoostAtOnce) {
    StartAdverts();
    const auto ad = Fill(0);
    ADManager::Get().PlayMode2Video();
    Earn(*ad);
    // speedUpTime is the moment the boost ends, so the remaining time is compared with 120 s; the
    // tolerance covers the frame run by Earn.
    EXPECT_NEAR(data().speedUpTime - data().GetCurrentTime(), 120, 0.1);
    EXPECT_EQ(EventsNamed("RewardVideo-2"), 1);
}

TEST_F(Adverts, AVideoClosedOrFailingWithoutTheRewardPaysNothingSendsNoEventAndReloads) {
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "failed to show" : "closed early");
        outside = {};
        StartAdverts();
        const auto ad = Fill(0);
        int closedEarly = 0;
        bool paid = false;
        // Replaces the receiver of mode 3 with one that records which of its two callbacks runs:
        // the payment or the early close.
        ADManager::Get().SetVideoReceiver(
            3, {"Test.Pay", [&] { paid = true; }, [&] { ++closedEarly; }});
        ADManager::Get().PlayMode3Video();
        const std::size_t before = outside.adverts.loads.size();
        if (fails)
            Fire(*ad, &engine::RewardedAd::Events::fullScreenFailed, std::string("no surface"));
        else
            Fire(*ad, &engine::RewardedAd::Events::fullScreenClosed);
        EXPECT_FALSE(paid);
        EXPECT_EQ(closedEarly, 1);
        EXPECT_EQ(EventsNamed("RewardVideo-3"), 0);
        EXPECT_TRUE(ad->destroyed);
        EXPECT_EQ(outside.adverts.loads.size(), before + 2);
    }
}

TEST_F(Adverts, ARewardWithoutAReceiverInThisBuildIsLoggedOnceAndStillCounted) {
    StartAdverts();
    const auto ad = Fill(0);
    // An empty receiver leaves mode 5 with nobody to pay.
    ADManager::Get().SetVideoReceiver(5, {});
    ADManager::Get().PlayMode5Video();
    Earn(*ad);
    int lines = 0;
    for (const auto& line : ErrorLines())
        lines += line.find("reward of mode 5") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(EventsNamed("RewardVideo-5"), 1);
}

TEST_F(Adverts, AskingForAVideoWhileNoneIsReadyTipsReloadsAndKeepsTheMode) {
    StartAdverts();
    // Noted beforehand and compared at the end, so the test does not depend on whether a boost was
    // already running.
    const bool boosted = data().speedUpTime > data().GetCurrentTime();
    ADManager::Get().PlayMode2Video();
    EXPECT_EQ(ADManager::Get().mode, 2);
    // Unlike a readiness query, a request to play loads at once even though the first load is
    // younger than 3 s.
    EXPECT_EQ(outside.adverts.loads.size(), 2u);
    EXPECT_TRUE(game().log().Contains("Reward based video ad is not ready yet"));
    game().RunFrames(1);
    EXPECT_EQ(Plus::TipsManager::Get().messageTransform->text(), RAD::kNotReadyTip);
    EXPECT_EQ(data().speedUpTime > data().GetCurrentTime(), boosted);
}

TEST_F(Adverts, AnswersFromAnotherThreadWaitForTheMainThread) {
    StartAdverts();
    const auto ad = std::make_shared<FakeRewardedAd>();
    // Calls answer directly, because Fill would run a frame. After the join the answer has been
    // given in full, so the null video below shows it is waiting and not merely late.
    std::thread([&] { outside.adverts.loads[0].answer(ad, std::nullopt); }).join();
    EXPECT_EQ(RAD::RADs->AdToShow, nullptr);
    game().RunFrames(1);
    EXPECT_EQ(RAD::RADs->AdToShow, ad);
}

}  // namespace
}  // namespace Quillmoor::Zarvok::test
