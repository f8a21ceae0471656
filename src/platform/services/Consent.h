#pragma once
// The consent SDK: whether the player must be asked about personalised adverts, the consent form,
// and the flags passed on to the two mediation networks. Answers may arrive on any thread; callers
// wrap them with OnMainThread (MainThreadQueue.h).
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
enum class PrivacyOptionsRequirementStatus { Unknown = 0, NotRequired = 1, Required = 2 };

// What the two mediation networks are told of the player's answer.
struct MediationConsent {
    bool hasUserConsent = false;       // first network
    bool isAgeRestrictedUser = false;  // first network
    bool doNotSell = false;            // first network
    bool gdprConsent = false;          // second network, metadata "gdpr.consent"
    bool privacyConsent = false;       // second network, metadata "privacy.consent"
};

using ServiceAnswer = std::function<void(std::optional<std::string> error)>;

class ConsentForm {
public:
    virtual ~ConsentForm() = default;
    // `dismissed` fires when the player has closed the form.
    virtual void Show(ServiceAnswer dismissed) = 0;
};

class Consent {
public:
    using FormAnswer =
        std::function<void(std::shared_ptr<ConsentForm> form, std::optional<std::string> error)>;

    virtual ~Consent() = default;
    virtual void RequestInfoUpdate(bool tagForUnderAgeOfConsent, ServiceAnswer answer) = 0;
    virtual bool IsConsentFormAvailable() const = 0;
    virtual void LoadConsentForm(FormAnswer answer) = 0;
    virtual ConsentStatus consentStatus() const = 0;
    virtual PrivacyOptionsRequirementStatus privacyOptionsRequirementStatus() const = 0;
    // The player's answer on file agrees to personalised adverts; false while there is none.
    virtual bool personalisedAdsAgreed() const = 0;
    // Initialises the first network, then passes the flags in the order of the struct.
    virtual void PassToMediation(const MediationConsent& flags) = 0;
};

}  // namespace engine
