/*
 * Flips a row's children in place whenever the language's direction differs from the one they
 * stand in. Enabling and language changes both go through Follow, and mirrored_ alone records the
 * current side.
 */
#include "platform/text/RightToLeftRow.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Ui.h"
#include "platform/text/Localization.h"
#include "platform/text/TextScript.h"

namespace engine {

void RightToLeftRow::OnEnable() {
    Localization* service = Localization::Find();
    if (service == nullptr) return;
    listener_ = service->AddLanguageChangedListener(
        [this](const std::string& language) { Follow(language); });
    Follow(service->currentLanguage());
}

void RightToLeftRow::OnDisable() {
    if (Localization* service = Localization::Find(); listener_ != 0 && service != nullptr)
        service->RemoveLanguageChangedListener(listener_);
    listener_ = 0;
}

// The clone's children stand where the original's do; it listens once it is shown.
void RightToLeftRow::OnCloned(const CloneMap&) { listener_ = 0; }

void RightToLeftRow::Follow(const std::string& language) {
    const bool rightToLeft = !language.empty() && FontNeeds(ScriptOfLanguage(language)).rightToLeft;
    // A second flip would undo the first, so a change between two languages of the same direction
    // must leave the children alone.
    if (rightToLeft == mirrored_) return;
    FlipChildren();
    mirrored_ = rightToLeft;
}

void RightToLeftRow::FlipChildren() {
    for (std::size_t i = 0; i < gameObject().childCount(); ++i) {
        auto* rect = gameObject().GetChild(i)->GetComponent<RectTransform>();
        if (rect == nullptr) continue;
        // Kept because the next line overwrites it. Each new edge comes from the opposite old one,
        // so min stays below max: 0 to 0.25 becomes 0.75 to 1.
        const float anchorMin = rect->anchorMin.x;
        rect->anchorMin.x = 1 - rect->anchorMax.x;
        rect->anchorMax.x = 1 - anchorMin;
        rect->pivot.x = 1 - rect->pivot.x;
        rect->anchoredPosition.x = -rect->anchoredPosition.x;
    }
}

}  // namespace engine
