/*
 * Centres the anchor between the board's first two mats, then moves the pointer between their x
 * positions until the inherited OnDisable kills the tween. With fewer than two mats nothing is
 * started.
 */
#include "retention/MergeGuide.h"

#include "board/AxeMat.h"
#include "board/AxeMatsManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Tween.h"

namespace Quillmoor::Zarvok {

namespace {
constexpr float kSlideSeconds = 0.35f;
}

void MergeGuide::OnEnable() {
    const AxeMatsManager& board = AxeMatsManager::Get();
    if (board.axeMatsList.size() < 2 || PointRangeObj == nullptr || PointObj == nullptr) return;
    const engine::Vec3 first = board.axeMatsList[0]->gameObject().position();
    const engine::Vec3 second = board.axeMatsList[1]->gameObject().position();
    PointRangeObj->SetPosition({(first.x + second.x) / 2, (first.y + second.y) / 2, 0});
    Slide(first.x, second.x);
}

// Goes to fromX, then toX, and calls itself with the same ends, so a round takes 0.7 s.
void MergeGuide::Slide(float fromX, float toX) {
    engine::GameObject& pointer = *PointObj;
    engine::tween::MoveX(pointer, fromX, kSlideSeconds)
        .Then([&pointer, toX] { return &engine::tween::MoveX(pointer, toX, kSlideSeconds); })
        .OnComplete([this, fromX, toX] { Slide(fromX, toX); });
}

}  // namespace Quillmoor::Zarvok
