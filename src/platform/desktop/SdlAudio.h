#pragma once
// The game's audio sources played through SDL_mixer. One-shots are chunks on whichever mixer
// channel is free, so effects overlap. A looping Play is the music: one stream, looping until
// stopped or replaced. A non-looping Play is the source's own clip on a channel of its own.
// Muting sets a source's volume to zero and keeps everything it plays running, so unmuting the
// music resumes the track where it is. Pausing (the window minimised) holds every effect and
// the music where they are until resumed. Without an audio device the game runs silent (one log
// line). Clips are sound files named as AssetLookup.h describes ("sounds/merge" or "merge").
#include <SDL2/SDL_mixer.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Audio.h"

namespace engine {
class Log;
class Resources;
}  // namespace engine

namespace engine::sdl {

class SdlAudio final : public Audio {
public:
    static constexpr int kChannels = 16;

    SdlAudio(const Resources& resources, Log& log);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool silent() const { return !open_; }

    int CreateSource() override;
    void PlayOneShot(int source, const std::string& clip, float volume) override;
    void Play(int source, const std::string& clip, bool loop, float volume) override;
    void Stop(int source) override;
    void SetMuted(int source, bool muted) override;
    void Pause(bool paused);

private:
    struct Source {
        bool muted = false;
        int channel = -1;  // the channel of its own (non-looping) clip
    };
    Source* Find(int source);
    int MixerVolume(const Source& source, float volume) const;
    Mix_Chunk* Chunk(const std::string& clip);
    Mix_Music* Music(const std::string& clip);
    template <class Loaded, class Load>
    Loaded* LoadOnce(std::unordered_map<std::string, Loaded*>& cache, const std::string& clip,
                     const char* kind, Load load);
    int PlayChunk(int source, const std::string& clip, float volume, int channel);

    const Resources& resources_;
    Log& log_;
    bool open_ = false;
    std::vector<Source> sources_;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;  // null: reported missing
    std::unordered_map<std::string, Mix_Music*> tracks_;  // null: reported missing
    int channelOwner_[kChannels];
    float channelVolume_[kChannels];
    int musicSource_ = -1;
    float musicVolume_ = 1;
};

}  // namespace engine::sdl
