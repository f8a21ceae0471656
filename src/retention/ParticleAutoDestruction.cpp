/*
 * Collects the particle systems once in Awake, restarts them at each enabling and checks at each
 * fixed update whether one still plays; when none does, the object goes to Recover.
 */
#include "retention/ParticleAutoDestruction.h"

#include <algorithm>

#include "board/Recover.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ui.h"

namespace Quillmoor::Zarvok {

void ParticleAutoDestruction::Awake() {
    PSList.clear();
    if (auto* own = gameObject().GetComponent<engine::ParticleSystem>()) PSList.push_back(own);
    for (std::size_t i = 0; i < gameObject().childCount(); ++i)
        if (auto* child = gameObject().GetChild(i)->GetComponent<engine::ParticleSystem>())
            PSList.push_back(child);
}

void ParticleAutoDestruction::OnEnable() {
    for (engine::ParticleSystem* system : PSList) {
        // OnDisable switched the children off, so they must be active again before they can play.
        system->gameObject().SetActive(true);
        system->Play();
    }
}

void ParticleAutoDestruction::OnDisable() {
    for (engine::ParticleSystem* system : PSList) {
        system->Stop();
        // Children go dark with their effect; the effect's own object is already going.
        if (&system->gameObject() != &gameObject()) system->gameObject().SetActive(false);
    }
}

void ParticleAutoDestruction::FixedUpdate() {
    const bool allStopped =
        std::none_of(PSList.begin(), PSList.end(),
                     [](const engine::ParticleSystem* s) { return s->isPlaying(); });
    // With no particle system found, none_of is true for the empty list and the object is handed
    // back at its first fixed update.
    if (allStopped) Recover::Get().SetInPool(&gameObject());
}

}  // namespace Quillmoor::Zarvok
