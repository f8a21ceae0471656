#pragma once
// Background music through its own looping source: the normal track, or the speed-boost track
// while a boost runs, with the "Music" mute switch (1 = on, default). A muted source keeps
// playing silently, so unmuting resumes the track where it is.
#include <array>
#include <string>

#include "shell/AudioSwitch.h"

namespace Quillmoor::Zarvok {

class MusicManager : public SwitchedPlayer<MusicManager> {
public:
    // Scene data (beside the looping source): the tracks, 0 normal, 1 speed boost.
    std::array<std::string, 2> BGM;

    void Start() override;  // starts the music

    // Restarts the music from the beginning with the track for the current boost state.
    void ReSetBGM();

    static constexpr const char* kPreferenceKey = "Music";
};

}  // namespace Quillmoor::Zarvok
