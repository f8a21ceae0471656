#pragma once
// Base of the tutorial's two pointers: an anchor and the pointer moving around it. While the
// pointer group is hidden its motion stops and its scale is back at rest.
#include "platform/engine/Component.h"

namespace engine {
class GameObject;
}

namespace Quillmoor::Zarvok {

class GuidePointer : public engine::Component {
public:
    // Scene data.
    engine::GameObject* PointRangeObj = nullptr;  // the pointer's anchor
    engine::GameObject* PointObj = nullptr;       // the moving pointer

    void OnDisable() override;
};

}  // namespace Quillmoor::Zarvok
