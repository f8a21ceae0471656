#pragma once
// The consent step: initialises the advertising SDK, asks the consent SDK whether the player must
// be asked about personalised adverts, shows the consent form when so, and starts the rewarded
// videos with the consent flags of the two mediation networks.
//
// Privacy by default: the adverts first start with the Disagree flags unless an answer on file
// agrees; every answer afterwards restarts them with its own flags (the flags go out before the
// restart, so no request carries the flags of an earlier answer).
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/SingleInstance.h"
#include "platform/services/Consent.h"

namespace engine {
class Adverts;
}  // namespace engine

namespace Quillmoor::Plus {

class UmpManager : public engine::SingleInstance<UmpManager> {
public:
    // Scene data.
    engine::Adverts* adverts = nullptr;
    engine::Consent* consent = nullptr;
    void RequiredReferences(engine::References& refs) const override {
        refs.Require("adverts", adverts);
        refs.Require("consent", consent);
    }

    std::shared_ptr<engine::ConsentForm> _consentForm;
    // Whether the settings window offers the privacy options (the consent form again): on once
    // the player has been or must be asked, off where no consent is required.
    bool privacyOptionsOffered = false;

    // Once per run, from ADManager::InitAdsSetting.
    void InitUmp();
    // Loads the form; it is shown only while the consent status asks for it.
    void LoadConsentForm();
    // The settings window's privacy options: loads the form and shows it whatever the status, so
    // a player who answered can change the answer.
    void ShowPrivacyOptions();

    // The flags that go to the mediation networks for an answer (no answer is a disagreement).
    static engine::MediationConsent MediationFlags(bool agreed);

private:
    void SetRequest();
    void OnConsentInfoUpdated(std::optional<std::string> error);
    void LoadForm(bool whateverTheStatus);
    void OnLoadConsentForm(std::shared_ptr<engine::ConsentForm> form,
                           std::optional<std::string> error, bool whateverTheStatus);
    void ShowForm();
    void OnShowForm(std::optional<std::string> error);
    void StartWithAnswerOnFile();
    void AgreeAndStart();
    void DisagreeAndStart();
    void StartAdverts(bool agreed);
};

}  // namespace Quillmoor::Plus
