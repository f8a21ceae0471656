#include "shell/AudioSwitch.h"

#include "platform/engine/Ui.h"
#include "platform/store/Preferences.h"
#include "state/StoreCommit.h"

namespace Quillmoor::Zarvok {

bool ApplyStoredSwitch(engine::AudioSource* source, const engine::Preferences& prefs,
                       std::string_view key) {
    const bool muted = prefs.GetInt(key, 1) == 0;
    if (source != nullptr) source->SetMute(muted);
    return muted;
}

void SetSwitch(engine::AudioSource* source, engine::Preferences& prefs, std::string_view key,
               bool muted) {
    if (source != nullptr) source->SetMute(muted);
    prefs.SetInt(key, muted ? 0 : 1);
    CommitStore(prefs);
}

}  // namespace Quillmoor::Zarvok
