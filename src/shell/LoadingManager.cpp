#include "shell/LoadingManager.h"

#include <algorithm>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Tween.h"
#include "platform/engine/Ui.h"
#include "shell/DataManager.h"
#include "shell/TextKeys.h"

namespace Quillmoor::Plus {

namespace {
constexpr const char* kFirstLoadKey = "firstLoad";
constexpr engine::Vec3 kOne{1, 1, 1};
}  // namespace

bool LoadingManager::IsShowing() const { return UIObj != nullptr && UIObj->activeSelf(); }

void LoadingManager::InitLoading() {
    if (UIObj != nullptr) UIObj->SetActive(true);
    if (mainSlider != nullptr) mainSlider->SetValue(0);
    loadCount = 0;
    if (pointTxt != nullptr) pointTxt->SetText("0%");
    firstLoad = scene().services().prefs->GetInt(kFirstLoadKey, 0) == 0;
    LoadStringAnime();
}

void LoadingManager::LoadStringAnime() {
    ++loadCount;
    if (loadingTxt == nullptr) return;
    // Two dots, then three, then one, after the language's word ("Loading..").
    const std::size_t dots = static_cast<std::size_t>(loadCount % 3) + 1;
    loadingTxt->SetText(LocalizedString("TxtLoading") + std::string(dots, '.'));
    // The text's scale tween is the timer of the next step.
    engine::tween::ScaleTo(loadingTxt->gameObject(), kOne, kDotsSeconds).OnComplete([this] {
        if (IsShowing()) LoadStringAnime();
    });
}

void LoadingManager::ShowLoadingByNum(int num) {
    engine::tween::Kill(gameObject());  // the pending bar step, not completed
    startPoint = endPoint;
    addPoint = num - endPoint;
    endPoint = num;
    SliderAnime();
    DataManager::Get().DataUpload((firstLoad ? "firstLoad" : "loading") + std::to_string(num));
}

void LoadingManager::SliderAnime() {
    // A new milestone jumps the bar to just past the previous one; only the rest is animated.
    loadedPoint = std::max(loadedPoint, startPoint) + 1;
    addPoint -= 1;
    const float value = static_cast<float>(loadedPoint) / 100.0f;
    if (mainSlider != nullptr) mainSlider->SetValue(value);
    if (pointTxt != nullptr) pointTxt->SetText(std::to_string(loadedPoint) + "%");
    if (sliderImg != nullptr) sliderImg->SetActive(value != 0);
    if (addPoint != 0 && loadedPoint < endPoint) {
        // This object's own scale tween is the step timer, so a new milestone can kill it.
        engine::tween::ScaleTo(gameObject(), kOne, kStepSeconds).OnComplete([this] {
            SliderAnime();
        });
    }
    if (loadedPoint == 100) {
        HideScreen();
        if (firstLoad) {
            engine::Preferences& prefs = *scene().services().prefs;
            prefs.SetInt(kFirstLoadKey, 1);
            prefs.Flush();
        }
    }
}

engine::Routine LoadingManager::IEUIHide() {
    if (!IsShowing()) co_return;
    co_await engine::WaitForSeconds{kHideDelaySeconds};
    HideScreen();
}

void LoadingManager::AutoHideLoading() { StartCoroutine(IEUIHide()); }

void LoadingManager::Add() { ShowLoadingByNum(endPoint + 20); }

void LoadingManager::HideScreen() {
    if (UIObj != nullptr) UIObj->SetActive(false);
}

}  // namespace Quillmoor::Plus
