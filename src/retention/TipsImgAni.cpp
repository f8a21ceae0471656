/*
 * Throbs in an endless chain: the end of one run of tweens starts the next, until OnDisable kills
 * it.
 */
#include "retention/TipsImgAni.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Tween.h"

namespace Quillmoor::Zarvok {

namespace tween = engine::tween;

void TipsImgAni::OnEnable() { Throb(); }

void TipsImgAni::OnDisable() { tween::Kill(gameObject()); }

void TipsImgAni::Throb() {
    engine::GameObject& self = gameObject();
    tween::ScaleTo(self, {1.5f, 1.5f, 1}, 0.15f)
        .Then([&self] {
            return &tween::ScaleTo(self, {1.2f, 1.2f, 1}, 0.15f);
        })
        .Then([&self] {
            return &tween::ScaleTo(self, {1.5f, 1.5f, 1}, 0.15f);
        })
        .Then([&self] {
            // Holds the picture at 1.5 for half a second before shrinking it; a full round takes
            // 1.45 s.
            return &tween::ScaleTo(self, {1, 1, 1}, 0.5f).Delay(0.5f);
        })
        .OnComplete([this] { Throb(); });
}

}  // namespace Quillmoor::Zarvok
