/*
 * Keeps one mute flag per source and appends what each call did to an event list, without
 * producing sound. Play, stop and mute calls all go through Note, which stamps the event with the
 * source's audibility at that moment.
 */
#include "Audio.h"

namespace engine {

int RecordingAudio::CreateSource() {
    muted_.push_back(false);
    return static_cast<int>(muted_.size()) - 1;
}

// Also keeps a bad id from indexing outside muted_.
bool RecordingAudio::Audible(int source) const {
    // An unknown channel plays nowhere.
    return source >= 0 && source < static_cast<int>(muted_.size()) && !muted_[source];
}

void RecordingAudio::Note(int source, const char* what, const std::string& clip) {
    if (recording_) events_.push_back({source, what, clip, Audible(source)});
}

void RecordingAudio::PlayOneShot(int source, const std::string& clip, float /*volume*/) {
    Note(source, "oneshot", clip);
}

void RecordingAudio::Play(int source, const std::string& clip, bool /*loop*/, float /*volume*/) {
    Note(source, "play", clip);
}

void RecordingAudio::Stop(int source) { Note(source, "stop", {}); }

void RecordingAudio::SetMuted(int source, bool muted) {
    // The flag changes before the event is noted, so a "mute" event reads as not audible and an
    // "unmute" event as audible.
    if (source >= 0 && source < static_cast<int>(muted_.size())) muted_[source] = muted;
    Note(source, muted ? "mute" : "unmute", {});
}

}  // namespace engine
