#include "shell/ConsentWindow.h"

#include "retention/SoundManager.h"
#include "screens/Popups.h"

namespace Quillmoor::Plus {

void ConsentWindow::AskConsent(std::function<void(bool agreed)> answered) {
    answered_ = std::move(answered);
    // The form is asked for by the consent service, not by a tap: it waits for a free screen.
    Zarvok::RequestWindow("ConsentWindow", [this] { Zarvok::OpenWindow(UIObj); });
}

void ConsentWindow::Answer(bool agreed) {
    Zarvok::SoundManager::ButtonClick();
    Zarvok::CloseWindow(UIObj);
    const auto answered = std::move(answered_);
    answered_ = nullptr;
    if (answered) answered(agreed);
}

}  // namespace Quillmoor::Plus
