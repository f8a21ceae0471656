#include "shell/RateUsManger.h"

#include <memory>
#include <optional>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Scene.h"
#include "platform/services/Review.h"
#include "shell/BrowserLink.h"
#include "shell/Popups.h"
#include "shell/SoundManager.h"
#include "state/GameDataManager.h"
#include "state/StoreCommit.h"

namespace Quillmoor::Plus {

using Zarvok::GameDataManager;
using Zarvok::SoundManager;

namespace {

// One answer of the review service, kept until the routine reads it; it outlives the routine
// when the scene closes first.
using ReviewAnswer = std::shared_ptr<std::optional<std::optional<int>>>;

engine::Review::Answer Into(const ReviewAnswer& answer, engine::Scene& scene) {
    return engine::OnMainThread<std::optional<int>>(
        scene.mainThreadQueue(), [answer](std::optional<int> error) { *answer = error; });
}

// The wait for an answer. The condition holds a plain pointer: the answer is the routine's own
// local, and g++ mishandles non-trivial captures in an awaited temporary.
engine::WaitUntil AnswerOf(const ReviewAnswer& answer) {
    const auto* kept = answer.get();
    return engine::WaitUntil{[kept] { return kept->has_value(); }};
}

}  // namespace

void RateUsManger::Start() { num = scene().services().prefs->GetInt(kAutoShowKey, 0); }

void RateUsManger::Store(const char* key, int value) {
    engine::Preferences& prefs = *scene().services().prefs;
    prefs.SetInt(key, value);
    Zarvok::CommitStore(prefs);
}

void RateUsManger::RateUIAutoShow() {
    const GameDataManager& data = GameDataManager::Get();
    if (num != 0 || data.lastUnlock < kUnlockedLevelsToAsk) return;
    if (UIObj == nullptr) return;  // no window, no showing used up
    num = 1;
    // Opened without the motion, once the screen is free; stored only as it really opens, so a
    // run that ends before the screen is free asks again at the next start.
    Zarvok::RequestWindow("RateUsManger", [this] {
        engine::SetShown(NormalBtn, false);
        engine::SetShown(CloseBtn, false);
        engine::SetShown(NeverBtn, true);
        engine::SetShown(AutoBtn, true);
        engine::SetShown(UIObj, true);
        Store(kAutoShowKey, 1);
    });
}

void RateUsManger::RateUIShow() {
    if (UIObj == nullptr) return;
    engine::SetShown(NormalBtn, true);
    engine::SetShown(CloseBtn, true);
    engine::SetShown(NeverBtn, false);
    engine::SetShown(AutoBtn, false);
    Zarvok::OpenWindow(UIObj);
}

void RateUsManger::RateUIHide() { Zarvok::CloseWindow(UIObj); }

void RateUsManger::BtnAuto() {
    RateUIHide();
    OpenReview();
}

void RateUsManger::BtnNormal() {
    SoundManager::ButtonClick();
    // Only a store page that really opened counts as the player's rating.
    if (OpenInBrowser(scene(), Link)) Store(kAutoShowKey, 1);
}

void RateUsManger::BtnNever() {
    SoundManager::ButtonClick();
    Store(kAutoShowKey, 1);
    RateUIHide();
}

void RateUsManger::BtnClose() {
    SoundManager::ButtonClick();
    RateUIHide();
}

void RateUsManger::OpenReview() { StartCoroutine(IE_Review()); }

engine::Routine RateUsManger::IE_Review() {
    if (review == nullptr) co_return;
    const ReviewAnswer requested = std::make_shared<std::optional<std::optional<int>>>();
    review->RequestReviewFlow(Into(requested, scene()));
    co_await AnswerOf(requested);
    if (const std::optional<int> error = **requested) {
        scene().log().Info("requestFlowOperation:" + std::to_string(*error));
        Store(kInAppRateKey, 0);
        RateUIShow();
        engine::SetShown(NeverBtn, true);
        co_return;
    }
    const ReviewAnswer launched = std::make_shared<std::optional<std::optional<int>>>();
    review->LaunchReviewFlow(Into(launched, scene()));
    co_await AnswerOf(launched);
    if (**launched) co_return;  // a failed launch ends quietly
    Store(kInAppRateKey, 1);
    scene().log().Info("open review over !");
}

}  // namespace Quillmoor::Plus
