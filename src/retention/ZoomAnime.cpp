/*
 * Wobbles the object around its normal size in shrinking swings, rests and starts over through
 * OnComplete; OnDisable breaks the chain.
 */
#include "retention/ZoomAnime.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Tween.h"

namespace Quillmoor::Zarvok {

namespace tween = engine::tween;

void ZoomAnime::OnEnable() { Wobble(); }

void ZoomAnime::OnDisable() { tween::Kill(gameObject()); }

void ZoomAnime::Wobble() {
    engine::GameObject& self = gameObject();
    // Leaves one chain at most on the object, whoever started the last one.
    tween::Kill(self);
    tween::ScaleTo(self, {0.8f, 0.8f, 1}, 0.1f)
        .Delay(0.15f)
        .Then([&self] {
            return &tween::ScaleTo(self, {1.1f, 1.1f, 1}, 0.1f);
        })
        .Then([&self] {
            return &tween::ScaleTo(self, {0.8f, 0.8f, 1}, 0.1f);
        })
        .Then([&self] {
            return &tween::ScaleTo(self, {1.05f, 1.05f, 1}, 0.1f);
        })
        .Then([&self] {
            return &tween::ScaleTo(self, {1, 1, 1}, 0.1f);
        })
        .Then([&self] {
            // Scaling from 1 to 1 changes nothing visible: it is the 0.6 s rest that completes a
            // round of 1.25 s.
            return &tween::ScaleTo(self, {1, 1, 1}, 0.1f).Delay(0.5f);
        })
        .OnComplete([this] { Wobble(); });
}

}  // namespace Quillmoor::Zarvok
