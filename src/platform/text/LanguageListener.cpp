#include "platform/text/LanguageListener.h"

#include "platform/text/Localization.h"

namespace engine {

void LanguageListener::Listen(std::function<void()> onChange) {
    Stop();
    service_ = Localization::Find();
    if (service_ == nullptr) return;
    id_ = service_->AddLanguageChangedListener(
        [onChange = std::move(onChange)](const std::string&) { onChange(); });
}

void LanguageListener::Stop() {
    // A service that has gone (its scene ended) took its listeners along.
    if (service_ != nullptr && service_ == Localization::Find())
        service_->RemoveLanguageChangedListener(id_);
    service_ = nullptr;
    id_ = 0;
}

}  // namespace engine
