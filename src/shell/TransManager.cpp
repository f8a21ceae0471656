/*
 * Picks, applies and stores the game's language, and keeps the flags in the language window marked
 * to match. Window choices and the start-up choice both go through Changelanguage, so both are
 * checked, applied and stored alike. A listener on the localization service moves the mark.
 */
#include "shell/TransManager.h"

#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Scene.h"
#include "platform/text/Localization.h"
#include "shell/Flag.h"
#include "shell/Language.h"
#include "shell/Popups.h"
#include "shell/SoundManager.h"
#include "state/StoreCommit.h"

namespace Quillmoor::Plus {

using Zarvok::SoundManager;

void TransManager::Start() {
    listener_ = engine::Localization::Get().AddLanguageChangedListener(
        [this](const std::string&) { MarkCurrent(); });
    ChooseStartLanguage();
    // Marks once directly, since the start-up may have chosen the language before this listener
    // existed, and ChooseStartLanguage then returns at once.
    MarkCurrent();
}

void TransManager::ChooseStartLanguage() {
    if (startLanguageChosen_) return;
    startLanguageChosen_ = true;
    const std::string stored = scene().services().prefs->GetString(kLanguageKey, kNoLanguage);
    scene().log().Debug(std::string(kLanguageKey) + " " + stored);
    if (stored != kNoLanguage) {
        Changelanguage(stored);
    } else {
        const engine::Device* device = scene().services().device;
        const std::string deviceLanguage = device != nullptr ? device->Language() : "";
        // The device's language must match a flag's name exactly, letter case included.
        // Changelanguage also stores the result, even the English fallback, so later starts take
        // the branch above.
        Changelanguage(OffersLanguage(deviceLanguage) ? deviceLanguage : "English");
    }
}

void TransManager::OnDestroy() {
    // The listener captures this object, so it must be removed before the object goes. Zero means
    // none is registered, and resetting to it makes a second call harmless.
    if (listener_ != 0) engine::Localization::Get().RemoveLanguageChangedListener(listener_);
    listener_ = 0;
}

void TransManager::UIShow() {
    if (UIObj == nullptr) return;
    Zarvok::OpenWindow(UIObj);
}

void TransManager::UIHide() {
    SoundManager::ButtonClick();
    Zarvok::CloseWindow(UIObj);
}

void TransManager::Changelanguage(const std::string& name) {
    const std::optional<Language> language = LanguageFromName(name, /*ignoreCase=*/true);
    if (!language) return;
    // Not a call to itself: the capital L marks another function, which takes the parsed language.
    ChangeLanguage(*language);
    StoreLanguage(scene(), name);
    scene().log().Debug("changelanguage " + name);
}

void TransManager::StoreLanguage(engine::Scene& scene, const std::string& name) {
    scene.services().prefs->SetString(kLanguageKey, name);
    Zarvok::CommitStore(*scene.services().prefs);
}

bool TransManager::OffersLanguage(std::string_view name) const {
    if (TransList == nullptr) return false;
    for (std::size_t i = 0; i < TransList->childCount(); ++i)
        if (TransList->GetChild(i)->name() == name) return true;
    return false;
}

void TransManager::MarkCurrent() {
    if (TransList == nullptr) return;
    const std::optional<Language> current =
        LanguageFromCode(engine::Localization::Get().currentLanguage());
    for (std::size_t i = 0; i < TransList->childCount(); ++i) {
        const auto* flag = TransList->GetChild(i)->GetComponent<Zarvok::Flag>();
        // Flags are switched off as well as on, so the old language loses its mark when the new
        // one gains it.
        if (flag != nullptr && flag->mark != nullptr)
            flag->mark->SetActive(current == flag->language);
    }
}

}  // namespace Quillmoor::Plus
