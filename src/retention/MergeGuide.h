#pragma once
// The tutorial's merge pointer: slides between the first two mats of the board while shown.
#include "retention/GuidePointer.h"

namespace Quillmoor::Zarvok {

class MergeGuide : public engine::Behaviour<MergeGuide, GuidePointer> {
public:
    void OnEnable() override;

private:
    void Slide(float fromX, float toX);
};

}  // namespace Quillmoor::Zarvok
