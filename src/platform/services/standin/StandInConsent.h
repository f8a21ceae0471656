#pragma once
// The consent service where no real one exists (the desktop, the headless game). It always has a
// form, which asks whether data about this device may be used for adverts that suit the player;
// the answer is kept in the preference store. Until there is one the status is Required, so the
// game shows the form; afterwards Obtained. The form is the scene's consent window where one is
// set, otherwise it answers by itself after `answerSeconds` with `scriptedAnswer`. A form
// dismissed without an answer leaves the status Unknown for the rest of the run (nothing stored).
// Optional (Find): only scenes on stand-ins have it; tests and phones bring other consent.
#include <functional>
#include <vector>

#include "platform/engine/SingleInstance.h"
#include "platform/services/Consent.h"

namespace engine {

// Where the player answers: an in-game window with agree and disagree.
class ConsentAsker {
public:
    virtual ~ConsentAsker() = default;
    virtual void AskConsent(std::function<void(bool agreed)> answered) = 0;
};

class StandInConsent final : public SingleInstance<StandInConsent>, public Consent {
public:
    enum class Answer { Agree, Disagree, None };
    Answer scriptedAnswer = Answer::Agree;
    double answerSeconds = 1;
    ConsentAsker* asker = nullptr;

    // Every set of flags passed on, in order.
    const std::vector<MediationConsent>& flagsPassed() const { return flagsPassed_; }

    void RequestInfoUpdate(bool tagForUnderAgeOfConsent, ServiceAnswer answer) override;
    bool IsConsentFormAvailable() const override { return true; }
    void LoadConsentForm(FormAnswer answer) override;
    ConsentStatus consentStatus() const override;
    PrivacyOptionsRequirementStatus privacyOptionsRequirementStatus() const override {
        return PrivacyOptionsRequirementStatus::Required;  // the answer can always be changed
    }
    bool personalisedAdsAgreed() const override;
    void PassToMediation(const MediationConsent& flags) override;

    // Shows the form: the window, or the scripted answer.
    void Ask(ServiceAnswer dismissed);

    static constexpr const char* kAnswerKey = "consentAnswer";  // 1 agreed, 0 disagreed

private:
    void Answered(Answer answer, const ServiceAnswer& dismissed);
    std::vector<MediationConsent> flagsPassed_;
    bool unknownThisRun_ = false;
};

}  // namespace engine
