/*
 * Ties a stored on/off preference to an audio source's mute flag, reading it in one function and
 * writing it in the other.
 */
#include "shell/AudioSwitch.h"

#include "platform/engine/Preferences.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Ui.h"
#include "state/StoreCommit.h"

namespace Quillmoor::Zarvok {

bool ApplyStoredSwitch(const engine::Component& owner, engine::AudioSource* source,
                       std::string_view key) {
    // The default of 1 makes a key that was never stored count as on.
    const bool muted = owner.scene().services().prefs->GetInt(key, 1) == 0;
    if (source != nullptr) source->SetMute(muted);
    return muted;
}

void SetSwitch(const engine::Component& owner, engine::AudioSource* source, std::string_view key,
               bool muted) {
    engine::Preferences& prefs = *owner.scene().services().prefs;
    if (source != nullptr) source->SetMute(muted);
    prefs.SetInt(key, muted ? 0 : 1);
    CommitStore(prefs);
}

}  // namespace Quillmoor::Zarvok
