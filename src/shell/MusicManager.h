#pragma once
// Background music through its own looping source: the normal track, or the speed-boost track
// while a boost runs, with the "Music" mute switch (1 = on, default). A muted source keeps
// playing silently, so unmuting resumes the track where it is.
#include <array>
#include <string>

#include "platform/engine/SingleInstance.h"

namespace engine {
class AudioSource;
}

namespace Quillmoor::Zarvok {

class MusicManager : public engine::SingleInstance<MusicManager> {
public:
    // Scene data: the music source (looping) and the tracks: 0 normal, 1 speed boost.
    engine::AudioSource* audioSource = nullptr;
    void RequiredReferences(engine::References& refs) const override {
        refs.Require("audioSource", audioSource);
    }
    std::array<std::string, 2> BGM;
    bool IsMuted = false;

    void Awake() override;  // also applies the stored switch
    void Start() override;  // starts the music

    // Restarts the music from the beginning with the track for the current boost state.
    void ReSetBGM();
    void Mute();
    void UnMute();

    static constexpr const char* kPreferenceKey = "Music";
};

}  // namespace Quillmoor::Zarvok
