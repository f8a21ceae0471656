#pragma once
// The hand shadow that follows the finger while an axe is dragged.
#include "platform/engine/SingleInstance.h"
#include "platform/engine/Vec.h"

namespace engine {
class GameObject;
}

namespace Quillmoor::Zarvok {

class HandShadowManager : public engine::SingleInstance<HandShadowManager> {
public:
    engine::GameObject* HandObj = nullptr;  // scene data: the hand picture
    void RequiredReferences(engine::References& refs) const override {
        refs.Require("HandObj", HandObj);
    }

    void ShowHand();
    void HideHand();
    // Places the hand at the finger's world position (z = 0); every drag update.
    void MoveHand(engine::Vec3 world);
};

}  // namespace Quillmoor::Zarvok
