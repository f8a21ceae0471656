#include "shell/WindowAnimeManager.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Tween.h"
#include "platform/engine/Ui.h"

namespace Quillmoor::Zarvok {

namespace {

namespace tween = engine::tween;

constexpr const char* kHideInvoke = "HideMainUI";
constexpr engine::Color kClear{0, 0, 0, 0};

}  // namespace

// A reopening right after a closing drops that closing's motion and its pending deactivation, so
// the window that was just opened stays open.
void WindowAnimeManager::ShowWindowAnime() {
    CancelInvoke(kHideInvoke);
    if (WindowUI) {
        tween::Kill(*WindowUI);
        if (auto* rect = WindowUI->GetComponent<engine::RectTransform>())
            rect->anchoredPosition.x = kPanelInFromX;
        tween::AnchorPosX(*WindowUI, 0, AnimeDuration);
    }
    if (MainUI) {
        tween::Kill(*MainUI);
        if (auto* image = MainUI->GetComponent<engine::Image>()) image->color = kClear;
        tween::ColorTo(*MainUI, {0, 0, 0, kBackdropAlpha}, AnimeDuration);
    }
}

void WindowAnimeManager::HideWindowAnime() {
    if (WindowUI) {
        tween::Kill(*WindowUI);
        tween::AnchorPosX(*WindowUI, kPanelOutToX, AnimeDuration);
    }
    if (!MainUI) return;  // such a window switches itself off
    tween::Kill(*MainUI);
    tween::ColorTo(*MainUI, kClear, AnimeDuration).OnComplete([this] { HideMainUI(); });
    // Whichever comes first switches the root off; the other finds it off already.
    Invoke(kHideInvoke, AnimeDuration, [this] { HideMainUI(); });
}

void WindowAnimeManager::HideMainUI() {
    if (MainUI) MainUI->SetActive(false);
}

}  // namespace Quillmoor::Zarvok
