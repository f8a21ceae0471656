#pragma once
// A glow that turns one full circle every 3 seconds for as long as it is shown.
#include "platform/engine/Component.h"

namespace Quillmoor::Zarvok {

class LightAnime : public engine::Behaviour<LightAnime> {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Turn();
};

}  // namespace Quillmoor::Zarvok
