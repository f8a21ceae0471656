#include "shell/TipsManager.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Tween.h"
#include "platform/engine/TweenSteps.h"
#include "platform/engine/Ui.h"

namespace Quillmoor::Plus {

namespace {

constexpr float kFadeInSeconds = 0.2f;

// The text's preferred width in canvas units. Without font metrics (the headless backend draws
// nothing) it is estimated from the characters: a wide (CJK) character counts a full em, any
// other 0.6 em, the bold face's average (half an em left "Coming soon" wider than its box).
float PreferredWidth(const engine::Text& text) {
    float ems = 0;
    const std::string& s = text.text();
    for (std::size_t i = 0; i < s.size();) {
        const auto lead = static_cast<unsigned char>(s[i]);
        const std::size_t length = lead < 0x80    ? 1
                                   : lead >= 0xF0 ? 4
                                   : lead >= 0xE0 ? 3
                                   : lead >= 0xC0 ? 2
                                                  : 1;
        ems += length >= 3 ? 1.0f : 0.6f;
        i += length;
    }
    return ems * static_cast<float>(text.fontSize);
}

}  // namespace

float TipsManager::Now() const { return static_cast<float>(scene().time().time()); }

void TipsManager::ShowMessage(std::string msg, float duration) {
    queue.push_back(ATip{std::move(msg), duration, Now()});
    ShowOldestToast();
}

void TipsManager::ShowOldestToast() {
    while (!queue.empty() && !isShowing) {
        ATip tip = std::move(queue.front());
        queue.pop_front();
        if (tip.requestTime < Now() - kMaxWait) continue;  // waited too long: dropped
        Show(tip);
    }
}

void TipsManager::Show(const ATip& tip) {
    if (TipsUI != nullptr) TipsUI->SetActive(true);
    if (messageTransform != nullptr) {
        messageTransform->SetText(tip.msg);
        if (backgroundTransform != nullptr)
            backgroundTransform->sizeDelta.x =
                PreferredWidth(*messageTransform) + kBackgroundPadding;
    }
    SetShow(true);
    // Shown for its duration, then faded out before the next one may come.
    engine::tween::Run(
        gameObject(), engine::tween::Sequence({engine::tween::Delay(tip.duration),
                                               engine::tween::Call([this] { Hide(); }),
                                               engine::tween::Delay(kFadeOutSeconds),
                                               engine::tween::Call([this] { CompleteHiding(); })}));
    isShowing = true;
}

void TipsManager::Hide() { SetShow(false); }

void TipsManager::CompleteHiding() {
    if (TipsUI != nullptr) TipsUI->SetActive(false);
    isShowing = false;
    ShowOldestToast();
}

void TipsManager::SetShow(bool show) {
    show_ = show;
    const float alpha = show ? 1.0f : 0.0f;
    const float seconds = show ? kFadeInSeconds : kFadeOutSeconds;
    for (engine::Component* part : {static_cast<engine::Component*>(backgroundTransform),
                                    static_cast<engine::Component*>(messageTransform)}) {
        if (part == nullptr) continue;
        engine::tween::Kill(part->gameObject());
        engine::tween::FadeTo(part->gameObject(), alpha, seconds);
    }
}

}  // namespace Quillmoor::Plus
