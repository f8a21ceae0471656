/*
 * Turns a key and its arguments into a label's text through the localization service, both when
 * the component refreshes and when other code sets a label directly.
 */
#include "LocalizedText.h"

#include "Localization.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ui.h"

namespace engine {

bool LocalizedText::FindTarget() {
    target_ = gameObject().GetComponent<Text>();
    return target_ != nullptr;
}

void LocalizedText::Refresh() {
    // Without a service the label keeps what it shows; TextOf would overwrite it with the bare
    // key.
    if (target_ != nullptr && Localization::Find() != nullptr)
        target_->SetText(TextOf(key, arguments));
}

std::string LocalizedText::TextOf(const std::string& key,
                                  const std::vector<std::string>& arguments) {
    const Localization* service = Localization::Find();
    if (service == nullptr) return key;
    return arguments.empty() ? service->Get(key) : service->GetFormat(key, arguments);
}

void ShowLocalized(Text& text, std::string key, std::vector<std::string> arguments) {
    auto* localized = text.gameObject().GetComponent<LocalizedText>();
    if (localized == nullptr) localized = &text.gameObject().AddComponent<LocalizedText>();
    localized->key = std::move(key);
    localized->arguments = std::move(arguments);
    // Written directly because a component added just above may not have found its target yet, and
    // Refresh does nothing while target_ is null.
    text.SetText(LocalizedText::TextOf(localized->key, localized->arguments));
}

}  // namespace engine
