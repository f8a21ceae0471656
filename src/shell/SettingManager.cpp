#include "shell/SettingManager.h"

#include "platform/GameObject.h"
#include "retention/SoundManager.h"
#include "screens/Popups.h"

namespace Quillmoor::Plus {

using Zarvok::SoundManager;

void SettingManager::UIShow() {
    if (UIObj == nullptr) return;
    SoundManager::ButtonClick();
    Zarvok::OpenWindow(UIObj);
}

void SettingManager::UIHide() {
    SoundManager::ButtonClick();
    Zarvok::CloseWindow(UIObj);
}

}  // namespace Quillmoor::Plus
