/*
 * Logs sound calls instead of playing them: each play, stop or mute appends an event that also
 * records whether its channel was audible at that moment.
 */
#include "Audio.h"

namespace engine {

// The returned number is the channel's index in muted_: 0 for the first, then 1.
int RecordingAudio::CreateSource() {
    muted_.push_back(false);
    return static_cast<int>(muted_.size()) - 1;
}

bool RecordingAudio::Audible(int source) const {
    // An unknown channel plays nowhere.
    return source >= 0 && source < static_cast<int>(muted_.size()) && !muted_[source];
}

void RecordingAudio::PlayOneShot(int source, const std::string& clip, float /*volume*/) {
    events_.push_back({source, "oneshot", clip, Audible(source)});
}

void RecordingAudio::Play(int source, const std::string& clip, bool /*loop*/, float /*volume*/) {
    events_.push_back({source, "play", clip, Audible(source)});
}

void RecordingAudio::Stop(int source) { events_.push_back({source, "stop", {}, Audible(source)}); }

void RecordingAudio::SetMuted(int source, bool muted) {
    // Set before logging, so a "mute" event already reads as inaudible.
    if (source >= 0 && source < static_cast<int>(muted_.size())) muted_[source] = muted;
    events_.push_back({source, muted ? "mute" : "unmute", {}, Audible(source)});
}

}  // namespace engine
