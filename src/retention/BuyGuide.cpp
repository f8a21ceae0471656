#include "retention/BuyGuide.h"

#include "platform/GameObject.h"
#include "platform/Tween.h"

namespace Quillmoor::Zarvok {

namespace {
constexpr float kPulseSeconds = 0.15f;
constexpr engine::Vec3 kPulseScale{0.8f, 0.8f, 1};
constexpr engine::Vec3 kRestScale{1, 1, 1};
}  // namespace

void BuyGuide::Start() {
    if (PointRangeObj != nullptr && buyButton != nullptr) PointRangeObj->SetPosition(buyButton->position());
}

void BuyGuide::OnEnable() { Pulse(); }

void BuyGuide::Pulse() {
    if (PointObj == nullptr) return;
    engine::GameObject& pointer = *PointObj;
    engine::tween::ScaleTo(pointer, kPulseScale, kPulseSeconds)
        .Then([&pointer] { return &engine::tween::ScaleTo(pointer, kRestScale, kPulseSeconds); })
        .OnComplete([this] { Pulse(); });
}

}  // namespace Quillmoor::Zarvok
