#include "shell/ConsentWindow.h"

#include "shell/Popups.h"
#include "shell/SoundManager.h"

namespace Quillmoor::Plus {

void ConsentWindow::AskConsent(std::function<void(bool agreed)> answered) {
    answered_ = std::move(answered);
    // It stands for the consent service's own form, which shows over the app the moment it is
    // asked for (over the settings, for the privacy options), whatever windows are open.
    Zarvok::OpenWindow(UIObj);
}

void ConsentWindow::Answer(bool agreed) {
    Zarvok::SoundManager::ButtonClick();
    Zarvok::CloseWindow(UIObj);
    const auto answered = std::move(answered_);
    answered_ = nullptr;
    if (answered) answered(agreed);
}

}  // namespace Quillmoor::Plus
