#include "shell/RateUsManger.h"

#include "platform/Device.h"
#include "platform/GameObject.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "retention/SoundManager.h"
#include "screens/Popups.h"
#include "state/GameDataManager.h"

namespace Quillmoor::Plus {

using Zarvok::GameDataManager;
using Zarvok::SoundManager;

namespace {

void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

}  // namespace

void RateUsManger::Start() { num = scene().services().prefs->GetInt(kAutoShowKey, 0); }

void RateUsManger::RateUIAutoShow() {
    const GameDataManager* data = GameDataManager::instance;
    if (num != 0 || data == nullptr || data->lastUnlock < kUnlockedLevelsToAsk) return;
    engine::Preferences& prefs = *scene().services().prefs;
    prefs.SetInt(kAutoShowKey, 1);
    prefs.Flush();
    num = 1;
    // Opened without the motion, once the screen is free.
    Zarvok::RequestWindow("RateUsManger", [this] {
        SetShown(UIObj, true);
        SetShown(NormalBtn, false);
        SetShown(CloseBtn, false);
        SetShown(NeverBtn, true);
        SetShown(AutoBtn, true);
    });
}

void RateUsManger::RateUIShow() {
    if (UIObj == nullptr) return;
    SetShown(NormalBtn, true);
    SetShown(CloseBtn, true);
    SetShown(NeverBtn, false);
    SetShown(AutoBtn, false);
    Zarvok::OpenWindow(UIObj);
}

void RateUsManger::RateUIHide() { Zarvok::CloseWindow(UIObj); }

void RateUsManger::BtnNormal() {
    SoundManager::ButtonClick();
    if (engine::Device* device = scene().services().device; device != nullptr && !Link.empty()) device->OpenURL(Link);
    engine::Preferences& prefs = *scene().services().prefs;
    prefs.SetInt(kAutoShowKey, 1);
    prefs.Flush();
}

void RateUsManger::BtnNever() {
    SoundManager::ButtonClick();
    engine::Preferences& prefs = *scene().services().prefs;
    prefs.SetInt(kAutoShowKey, 1);
    prefs.Flush();
    RateUIHide();
}

void RateUsManger::BtnClose() {
    SoundManager::ButtonClick();
    RateUIHide();
}

}  // namespace Quillmoor::Plus
