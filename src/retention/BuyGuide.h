#pragma once
// The tutorial's buy pointer: anchored on the HUD's buy button, pulsing while shown.
#include "platform/Component.h"

namespace engine { class GameObject; }

namespace Quillmoor::Zarvok {

class BuyGuide : public engine::Behaviour<BuyGuide> {
public:
    // Scene data.
    engine::GameObject* PointRangeObj = nullptr;  // the pointer's anchor
    engine::GameObject* PointObj = nullptr;       // the pulsing pointer
    engine::GameObject* buyButton = nullptr;      // the HUD's main buy button

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Pulse();
};

}  // namespace Quillmoor::Zarvok
