#include "shell/LinkManager.h"

#include "platform/engine/Scene.h"
#include "platform/engine/Ui.h"
#include "shell/BrowserLink.h"
#include "shell/Popups.h"
#include "shell/SoundManager.h"

namespace Quillmoor::Plus {

void LinkManager::UIShow() {
    if (UIObj != nullptr) Zarvok::OpenWindow(UIObj);
}

void LinkManager::UIHide() {
    Zarvok::SoundManager::ButtonClick();
    Zarvok::CloseWindow(UIObj);
}

void LinkManager::SetImg(const engine::Image& image) {
    if (iconimg == nullptr) return;
    iconimg->sprite = image.sprite;
    // A picture that is missing shows as nothing, not as a blank square.
    iconimg->SetEnabled(image.enabled() && !image.sprite.empty());
}

void LinkManager::OpenLink() { OpenInBrowser(scene(), Address); }

}  // namespace Quillmoor::Plus
