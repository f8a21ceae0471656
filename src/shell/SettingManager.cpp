#include "shell/SettingManager.h"

#include "platform/GameObject.h"
#include "retention/SoundManager.h"
#include "screens/WindowAnimeManager.h"

namespace Quillmoor::Plus {

using Zarvok::SoundManager;
using Zarvok::WindowAnimeManager;

void SettingManager::UIShow() {
    if (UIObj == nullptr) return;
    UIObj->SetActive(true);
    SoundManager::ButtonClick();
    if (auto* motion = UIObj->GetComponent<WindowAnimeManager>()) motion->ShowWindowAnime();
}

void SettingManager::UIHide() {
    SoundManager::ButtonClick();
    if (UIObj == nullptr) return;
    if (auto* motion = UIObj->GetComponent<WindowAnimeManager>()) motion->HideWindowAnime();
}

}  // namespace Quillmoor::Plus
