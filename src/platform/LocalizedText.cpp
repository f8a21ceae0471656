/*
 * Writes the service's text for the key into a Text component looked up once and kept as a
 * pointer.
 */
#include "LocalizedText.h"

#include "GameObject.h"
#include "Localization.h"
#include "Ui.h"

namespace engine {

bool LocalizedText::FindTarget() {
    target_ = gameObject().GetComponent<Text>();
    return target_ != nullptr;
}

void LocalizedText::Refresh() {
    if (target_ != nullptr && Localization::instance != nullptr) target_->SetText(Localization::instance->Get(key));
}

}  // namespace engine
