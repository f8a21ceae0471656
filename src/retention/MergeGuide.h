#pragma once
// The tutorial's merge pointer: slides between the first two mats of the board while shown.
#include "platform/Component.h"

namespace engine { class GameObject; }

namespace Quillmoor::Zarvok {

class MergeGuide : public engine::Behaviour<MergeGuide> {
public:
    // Scene data.
    engine::GameObject* PointRangeObj = nullptr;  // the pointer's anchor
    engine::GameObject* PointObj = nullptr;       // the sliding pointer

    void OnEnable() override;
    void OnDisable() override;

private:
    void Slide(float fromX, float toX);
};

}  // namespace Quillmoor::Zarvok
