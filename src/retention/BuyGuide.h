#pragma once
// The tutorial's buy pointer: anchored on the HUD's buy button, pulsing while shown.
#include "retention/GuidePointer.h"

namespace Quillmoor::Zarvok {

class BuyGuide : public engine::Behaviour<BuyGuide, GuidePointer> {
public:
    engine::GameObject* buyButton = nullptr;  // scene data: the HUD's main buy button

    void Start() override;
    void OnEnable() override;

private:
    void Pulse();
};

}  // namespace Quillmoor::Zarvok
