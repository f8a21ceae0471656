/*
 * Acts as a consent provider that answers requests at once and without error, and whose form leads
 * back to Ask. The reply comes from the asker or from a delayed script, and both end in Answered,
 * which records it before reporting the dismissal. Status and agreement are read from the
 * preference store on each call, so a change there shows immediately.
 */
#include "platform/services/standin/StandInConsent.h"

#include <memory>

#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Scene.h"

namespace engine {

namespace {

class StandInConsentForm final : public ConsentForm {
public:
    explicit StandInConsentForm(StandInConsent& owner) : owner_(owner) {}
    void Show(ServiceAnswer dismissed) override { owner_.Ask(std::move(dismissed)); }

private:
    StandInConsent& owner_;
};

}  // namespace

void StandInConsent::RequestInfoUpdate(bool, ServiceAnswer answer) {
    if (answer) answer(std::nullopt);
}

void StandInConsent::LoadConsentForm(FormAnswer answer) {
    if (answer) answer(std::make_shared<StandInConsentForm>(*this), std::nullopt);
}

ConsentStatus StandInConsent::consentStatus() const {
    // Checked first, so a dismissal without an answer hides even one stored earlier.
    if (unknownThisRun_) return ConsentStatus::Unknown;
    const Preferences* prefs = scene().services().prefs;
    return prefs && prefs->HasKey(kAnswerKey) ? ConsentStatus::Obtained : ConsentStatus::Required;
}

bool StandInConsent::personalisedAdsAgreed() const {
    const Preferences* prefs = scene().services().prefs;
    // Without a store or a stored answer this is false; agreement has to be given, not assumed.
    return prefs && prefs->GetInt(kAnswerKey, 0) == 1;
}

void StandInConsent::PassToMediation(const MediationConsent& flags) {
    flagsPassed_.push_back(flags);
    scene().log().Info(std::string("Consent flags for the mediation networks: ") +
                       (flags.hasUserConsent ? "agree" : "disagree"));
}

void StandInConsent::Ask(ServiceAnswer dismissed) {
    // The asker can only report agree or disagree; None comes from the script alone.
    if (asker) {
        asker->AskConsent([this, dismissed](bool agreed) {
            Answered(agreed ? Answer::Agree : Answer::Disagree, dismissed);
        });
        return;
    }
    Invoke("Answer", static_cast<float>(answerSeconds),
           [this, dismissed] { Answered(scriptedAnswer, dismissed); });
}

void StandInConsent::Answered(Answer answer, const ServiceAnswer& dismissed) {
    Preferences* prefs = scene().services().prefs;
    if (answer == Answer::None) {
        unknownThisRun_ = true;
    } else if (prefs) {
        prefs->SetInt(kAnswerKey, answer == Answer::Agree ? 1 : 0);
        unknownThisRun_ = false;
    }
    // Called last, so a callback that asks for the status sees the new answer.
    if (dismissed) dismissed(std::nullopt);
}

}  // namespace engine
