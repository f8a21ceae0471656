#pragma once
// The rate prompt: asked once per installation, automatically, at the first main tick after the
// tenth axe level is unlocked ("AutoShowRate" then holds 1); also opened from the settings, where
// it links to the store page.
#include <string>

#include "platform/SingleInstance.h"

namespace engine { class GameObject; }

namespace Quillmoor::Plus {

class RateUsManger : public engine::SingleInstance<RateUsManger> {
public:
    // Scene data.
    engine::GameObject* UIObj = nullptr;
    engine::GameObject* NormalBtn = nullptr;  // go to the store page
    engine::GameObject* CloseBtn = nullptr;
    engine::GameObject* NeverBtn = nullptr;
    engine::GameObject* AutoBtn = nullptr;    // rate now, in the app
    std::string Link;                         // the app's store page

    int num = 0;  // 0: the automatic request is still due

    void Start() override;

    // Every main tick.
    void RateUIAutoShow();
    void RateUIShow();
    void RateUIHide();
    void BtnNormal();
    void BtnNever();
    void BtnClose();

    static constexpr const char* kAutoShowKey = "AutoShowRate";
    static constexpr int kUnlockedLevelsToAsk = 10;
};

}  // namespace Quillmoor::Plus
