#pragma once
// The on/off switch shared by the sound and music players: a preference key holding 1 (on, the
// default) or 0 (muted), applied to the player's audio source. Muting keeps the source playing
// silently.
#include <string_view>

namespace engine {
class AudioSource;
class Preferences;
}  // namespace engine

namespace Quillmoor::Zarvok {

// Mutes the source exactly when the stored value is 0; returns whether it did.
bool ApplyStoredSwitch(engine::AudioSource* source, const engine::Preferences& prefs,
                       std::string_view key);
// Mutes or unmutes the source and stores 0 or 1 under the key at once.
void SetSwitch(engine::AudioSource* source, engine::Preferences& prefs, std::string_view key,
               bool muted);

}  // namespace Quillmoor::Zarvok
