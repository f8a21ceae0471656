/*
 * Kills the pointer's tweens before resetting its scale, so that no running tween can overwrite
 * the reset.
 */
#include "retention/GuidePointer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Tween.h"

namespace Quillmoor::Zarvok {

void GuidePointer::OnDisable() {
    if (PointObj == nullptr) return;
    engine::tween::Kill(*PointObj);
    PointObj->SetLocalScale({1, 1, 1});
}

}  // namespace Quillmoor::Zarvok
