#include "retention/BuyGuide.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Tween.h"
#include "screens/UiBoardPoint.h"

namespace Quillmoor::Zarvok {

namespace {
constexpr float kPulseSeconds = 0.15f;
constexpr engine::Vec3 kPulseScale{0.8f, 0.8f, 1};
constexpr engine::Vec3 kRestScale{1, 1, 1};
}  // namespace

// The pointer first shows after the HUD has been laid out for the screen, so it lands on the
// button wherever the layout put it.
void BuyGuide::Start() {
    if (PointRangeObj != nullptr && buyButton != nullptr)
        PlaceOverUiObject(*PointRangeObj, *buyButton);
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
