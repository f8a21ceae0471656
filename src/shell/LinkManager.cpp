#include "shell/LinkManager.h"

#include "platform/Device.h"
#include "platform/Scene.h"
#include "platform/Ui.h"
#include "retention/SoundManager.h"
#include "screens/Popups.h"

namespace Quillmoor::Plus {

void LinkManager::UIShow() {
    if (UIObj != nullptr) Zarvok::OpenWindow(UIObj);
}

void LinkManager::UIHide() {
    Zarvok::SoundManager::ButtonClick();
    Zarvok::CloseWindow(UIObj);
}

void LinkManager::SetImg(const engine::Image& image) {
    if (iconimg != nullptr) iconimg->sprite = image.sprite;
}

void LinkManager::OpenLink() {
    if (engine::Device* device = scene().services().device) device->OpenURL(Address);
}

}  // namespace Quillmoor::Plus
