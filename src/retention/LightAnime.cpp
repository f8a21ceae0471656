/*
 * Turns its object through a chain of linear 360-degree tweens, each completion starting the next
 * from the rotation reached, until disabling kills the running one.
 */
#include "retention/LightAnime.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Tween.h"

namespace Quillmoor::Zarvok {

namespace tween = engine::tween;

void LightAnime::OnEnable() { Turn(); }

void LightAnime::OnDisable() { tween::Kill(gameObject()); }

void LightAnime::Turn() {
    engine::GameObject& self = gameObject();
    tween::Kill(self);
    tween::RotateTo(self, self.localRotation() + 360, 3)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] { Turn(); });
}

}  // namespace Quillmoor::Zarvok
