#pragma once
// The rate prompt. Asked once per installation, automatically, at the first main tick after the
// tenth axe level is unlocked, with "rate now" (the in-app review) and "never"; "AutoShowRate"
// holds 1 once that window has really opened, so a prompt that could not open is asked again at a
// later start. Opened from the settings, it links to the store page instead. A failed review
// request answers with the window, where the player may still go to the store page or decline.
#include <string>

#include "platform/engine/Routine.h"
#include "platform/engine/SingleInstance.h"

namespace engine {
class GameObject;
class Review;
}  // namespace engine

namespace Quillmoor::Plus {

class RateUsManger : public engine::SingleInstance<RateUsManger> {
public:
    // Scene data.
    engine::GameObject* UIObj = nullptr;
    engine::GameObject* NormalBtn = nullptr;  // go to the store page
    engine::GameObject* CloseBtn = nullptr;
    engine::GameObject* NeverBtn = nullptr;
    engine::GameObject* AutoBtn = nullptr;  // rate now, in the app
    std::string Link;                       // the app's store page
    engine::Review* review = nullptr;       // the platform's in-app review

    int num = 0;  // 0: the automatic request is still due in this run

    void Start() override;

    // Every main tick.
    void RateUIAutoShow();
    void RateUIShow();
    void RateUIHide();
    void BtnAuto();
    void BtnNormal();
    void BtnNever();
    void BtnClose();
    void OpenReview();

    static constexpr const char* kAutoShowKey = "AutoShowRate";
    static constexpr const char* kInAppRateKey = "InAppRate";
    static constexpr int kUnlockedLevelsToAsk = 10;

private:
    engine::Routine IE_Review();
    void Store(const char* key, int value);
};

}  // namespace Quillmoor::Plus
