/*
 * Shows, hides and places the hand picture; without a HandObj each call does nothing, and moving
 * the hand never makes it visible.
 */
#include "board/HandShadowManager.h"

#include "platform/engine/GameObject.h"

namespace Quillmoor::Zarvok {

void HandShadowManager::ShowHand() {
    if (HandObj != nullptr) HandObj->SetActive(true);
}

void HandShadowManager::HideHand() {
    if (HandObj != nullptr) HandObj->SetActive(false);
}

void HandShadowManager::MoveHand(engine::Vec3 world) {
    if (HandObj != nullptr) HandObj->SetPosition({world.x, world.y, 0});
}

}  // namespace Quillmoor::Zarvok
