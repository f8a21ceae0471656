#pragma once
// A particle burst that returns itself to the pools once all of its particle systems (its own and
// its direct children's) have stopped.
#include <vector>

#include "platform/engine/Component.h"

namespace engine {
class ParticleSystem;
}

namespace Quillmoor::Zarvok {

class ParticleAutoDestruction : public engine::Behaviour<ParticleAutoDestruction> {
public:
    std::vector<engine::ParticleSystem*> PSList;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
};

}  // namespace Quillmoor::Zarvok
