#pragma once
// The on/off switch shared by the sound and music players: a preference key holding 1 (on, the
// default) or 0 (muted), applied to the player's audio source. Muting keeps the source playing
// silently.
#include <string_view>

#include "platform/engine/SingleInstance.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace Quillmoor::Zarvok {

// Mutes the source exactly when the owner's store holds 0 under the key; returns whether it did.
bool ApplyStoredSwitch(const engine::Component& owner, engine::AudioSource* source,
                       std::string_view key);
// Mutes or unmutes the source and stores 0 or 1 under the key at once.
void SetSwitch(const engine::Component& owner, engine::AudioSource* source, std::string_view key,
               bool muted);

// A player of one audio source whose switch is stored under Player::kPreferenceKey.
template <class Player>
class SwitchedPlayer : public engine::SingleInstance<Player> {
public:
    // Scene data: the player's source.
    engine::AudioSource* audioSource = nullptr;
    void RequiredReferences(engine::References& refs) const override {
        refs.Require("audioSource", audioSource);
    }
    bool IsMuted = false;

    // The stored switch is applied at creation, before the start-up sequence of the first frame
    // can play anything.
    void Awake() override {
        IsMuted = ApplyStoredSwitch(*this, audioSource, Player::kPreferenceKey);
    }
    void Mute() { Switch(true); }
    void UnMute() { Switch(false); }

private:
    void Switch(bool muted) {
        SetSwitch(*this, audioSource, Player::kPreferenceKey, muted);
        IsMuted = muted;
    }
};

}  // namespace Quillmoor::Zarvok
