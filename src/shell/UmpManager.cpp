/*
 * Starts the adverts from the player's consent and keeps that consent up to date. Once the
 * advertising SDK has initialised, the adverts start with the answer on file, then consent
 * information is requested, and an available form is loaded and shown if the status calls for it.
 * A form that closes without an error starts the adverts again and loads the next form. The SDK
 * callbacks go through the scene's main-thread queue, which is where the form and the flags are
 * changed.
 */
#include "shell/UmpManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/Scene.h"
#include "platform/services/Adverts.h"
#include "platform/services/Consent.h"
#include "shell/ADManager.h"
#include "shell/RAD.h"

namespace Quillmoor::Plus {

namespace {

using engine::ConsentForm;
using engine::ConsentStatus;
using Error = std::optional<std::string>;

}  // namespace

void UmpManager::InitUmp() {
    if (adverts == nullptr || consent == nullptr) return;
    adverts->SetAppPauseOnBackground(true);
    adverts->Initialize(engine::OnMainThread<>(scene().mainThreadQueue(), [this] {
        // The stored answer is used before the request goes out, so a failed update still leaves
        // the adverts started.
        StartWithAnswerOnFile();
        SetRequest();
    }));
}

void UmpManager::SetRequest() {
    consent->RequestInfoUpdate(
        false, engine::OnMainThread<Error>(scene().mainThreadQueue(),
                                           [this](Error error) { OnConsentInfoUpdated(error); }));
}

void UmpManager::OnConsentInfoUpdated(Error error) {
    if (error) {
        scene().log().Error("Consent information update failed: " + *error);
        return;
    }
    // With no form available the flow ends here, and the adverts keep the flags they started with.
    if (consent->IsConsentFormAvailable()) LoadConsentForm();
}

void UmpManager::LoadConsentForm() { LoadForm(false); }

void UmpManager::ShowPrivacyOptions() { LoadForm(true); }

void UmpManager::LoadForm(bool whateverTheStatus) {
    if (consent == nullptr) return;
    consent->LoadConsentForm(engine::OnMainThread<std::shared_ptr<ConsentForm>, Error>(
        scene().mainThreadQueue(),
        [this, whateverTheStatus](std::shared_ptr<ConsentForm> form, Error error) {
            OnLoadConsentForm(std::move(form), error, whateverTheStatus);
        }));
}

void UmpManager::OnLoadConsentForm(std::shared_ptr<ConsentForm> form, Error error,
                                   bool whateverTheStatus) {
    // A load can also end with neither an error nor a form, hence the substitute text. An earlier
    // form and the privacy flag stay as they were.
    if (error || form == nullptr) {
        scene().log().Error("Consent form failed to load: " + error.value_or("no form"));
        return;
    }
    // ShowForm works on the member, so it must be set before the status is acted on.
    _consentForm = std::move(form);
    switch (consent->consentStatus()) {
        case ConsentStatus::Required:
            privacyOptionsOffered = true;
            ShowForm();
            return;
        case ConsentStatus::NotRequired:
            privacyOptionsOffered = false;
            AgreeAndStart();
            return;
        // The load that follows an answer arrives here with whateverTheStatus false: the form is
        // kept but not shown, which ends the cycle of showing and loading.
        case ConsentStatus::Obtained:
            privacyOptionsOffered = true;
            if (whateverTheStatus) ShowForm();
            return;
        case ConsentStatus::Unknown:
            if (whateverTheStatus) ShowForm();
            return;
    }
}

void UmpManager::ShowForm() {
    _consentForm->Show(engine::OnMainThread<Error>(scene().mainThreadQueue(),
                                                   [this](Error error) { OnShowForm(error); }));
}

void UmpManager::OnShowForm(Error error) {
    if (error) {
        scene().log().Error("Consent form failed to show: " + *error);
        return;
    }
    StartWithAnswerOnFile();
    // Going through OnLoadConsentForm again also refreshes privacyOptionsOffered from the new
    // status; a status still at Required shows the form once more.
    LoadConsentForm();
}

// The flags follow the player's own answer; no answer is a disagreement.
void UmpManager::StartWithAnswerOnFile() {
    if (consent->personalisedAdsAgreed())
        AgreeAndStart();
    else
        DisagreeAndStart();
}

void UmpManager::AgreeAndStart() { StartAdverts(true); }

void UmpManager::DisagreeAndStart() { StartAdverts(false); }

// "Do not sell" protects a player who said no (or nothing); the consent request already states
// that the player is not under the age of consent, so no one is marked age-restricted.
engine::MediationConsent UmpManager::MediationFlags(bool agreed) {
    return {.hasUserConsent = agreed,
            .isAgeRestrictedUser = false,
            .doNotSell = !agreed,
            .gdprConsent = agreed,
            .privacyConsent = agreed};
}

void UmpManager::StartAdverts(bool agreed) {
    consent->PassToMediation(MediationFlags(agreed));
    // Without a RAD instance just the start is skipped; the flags have gone out and isAdReady is
    // set all the same.
    if (RAD::RADs) RAD::RADs->RADStart();
    ADManager::Get().isAdReady = true;
}

}  // namespace Quillmoor::Plus
