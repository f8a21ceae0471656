/*
 * Maps the game's numbered sources onto a fixed set of mixer channels and one music stream. A clip
 * is loaded on first use, cached by name and freed only in the destructor. For each channel the
 * class keeps the last source that played there and the volume asked for; Stop and SetMuted use
 * these to find what belongs to a source. If the device does not open, open_ stays false and the
 * playing calls return early, while sources can still be created and muted.
 */
#include "platform/desktop/SdlAudio.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/desktop/AssetLookup.h"
#include "platform/engine/Log.h"

namespace engine::sdl {
// An owner of -1 stands for no source, since source numbers start at 0.
SdlAudio::SdlAudio(const Resources& resources, Log& log) : resources_(resources), log_(log) {
    std::fill(std::begin(channelOwner_), std::end(channelOwner_), -1);
    std::fill(std::begin(channelVolume_), std::end(channelVolume_), 1.0f);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_.Info(std::string("No audio device (") + SDL_GetError() + "); the game runs silent");
        return;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    // Buffers of 512 frames: an effect sounds within 12 ms of its cause, and closing the device
    // (which lets two buffers drain) holds the quit up for only 23 ms.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 512) != 0) {
        log_.Info(std::string("No audio device (") + Mix_GetError() + "); the game runs silent");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // The mixer gets as many channels as the two arrays have entries, so a channel number can
    // serve as their index.
    Mix_AllocateChannels(kChannels);
    open_ = true;
}

// Playback halts before the clips it reads are freed, and they are freed before the mixer closes.
// A null entry is a clip that failed to load.
SdlAudio::~SdlAudio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [clip, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    for (auto& [clip, track] : tracks_)
        if (track) Mix_FreeMusic(track);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The number is an index into sources_, from which nothing is removed, so it stays valid. A Source
// pointer does not: growth of the vector may move the entries.
int SdlAudio::CreateSource() {
    sources_.emplace_back();
    return static_cast<int>(sources_.size()) - 1;
}

SdlAudio::Source* SdlAudio::Find(int source) {
    if (source < 0 || source >= static_cast<int>(sources_.size())) return nullptr;
    return &sources_[source];
}

// MIX_MAX_VOLUME is 128, so 0.5 gives 64 and 1.7 is clamped to 128.
int SdlAudio::MixerVolume(const Source& source, float volume) const {
    if (source.muted) return 0;
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// A clip is looked for among the sounds once: a file missing or unreadable is reported once and
// kept as null, so a clip played every frame does not fill the log.
template <class Loaded, class Load>
Loaded* SdlAudio::LoadOnce(std::unordered_map<std::string, Loaded*>& cache, const std::string& clip,
                           const char* kind, Load load) {
    if (auto it = cache.find(clip); it != cache.end()) return it->second;
    Loaded* loaded = nullptr;
    if (auto file = FindAsset(resources_, clip, "sounds", {".ogg", ".wav", ".mp3"})) {
        loaded = load(file->string().c_str());
        if (!loaded)
            log_.Error(std::string(kind) + " \"" + clip + "\" unreadable: " + Mix_GetError());
    } else {
        log_.Error(std::string(kind) + " \"" + clip + "\" not found");
    }
    return cache.emplace(clip, loaded).first->second;
}

Mix_Chunk* SdlAudio::Chunk(const std::string& clip) {
    // The file is closed here, not by the mixer: SDL_mixer 2.6.2 leaks the handle of a file it
    // cannot decode.
    return LoadOnce(chunks_, clip, "Sound", [](const char* path) {
        SDL_RWops* file = SDL_RWFromFile(path, "rb");
        // SDL_FALSE leaves the file open for the close below, on success and failure alike.
        Mix_Chunk* chunk = file ? Mix_LoadWAV_RW(file, SDL_FALSE) : nullptr;
        if (file) SDL_RWclose(file);
        return chunk;
    });
}

Mix_Music* SdlAudio::Music(const std::string& clip) {
    return LoadOnce(tracks_, clip, "Music", [](const char* path) { return Mix_LoadMUS(path); });
}

// A channel of -1 asks the mixer for a free one. The source must have passed Find already, as it
// is used as an index unchecked.
int SdlAudio::PlayChunk(int source, const std::string& clip, float volume, int channel) {
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return -1;
    channel = Mix_PlayChannel(channel, chunk, 0);
    if (channel < 0 || channel >= kChannels)
        return -1;  // every channel busy: the effect is dropped
    channelOwner_[channel] = source;
    // The volume is kept as asked, without the mute, so that SetMuted can restore it later.
    channelVolume_[channel] = volume;
    Mix_Volume(channel, MixerVolume(sources_[source], volume));
    return channel;
}

void SdlAudio::PlayOneShot(int source, const std::string& clip, float volume) {
    if (!open_ || !Find(source)) return;
    PlayChunk(source, clip, volume, -1);
}

// The source's previous sound stops before the new clip is looked up, so it falls silent even when
// that clip is missing. Only one track plays at a time: a loop started by another source replaces
// the music and takes over musicSource_, after which a Stop by the former source leaves the new
// track alone.
void SdlAudio::Play(int source, const std::string& clip, bool loop, float volume) {
    Source* playing = Find(source);
    if (!open_ || !playing) return;
    Stop(source);
    if (!loop) {
        playing->channel = PlayChunk(source, clip, volume, -1);
        return;
    }
    Mix_Music* track = Music(clip);
    if (!track) return;
    musicSource_ = source;
    musicVolume_ = volume;
    Mix_VolumeMusic(MixerVolume(*playing, volume));
    if (Mix_PlayMusic(track, -1) != 0)
        log_.Error("Music \"" + clip + "\" cannot play: " + Mix_GetError());
}

void SdlAudio::Stop(int source) {
    Source* stopping = Find(source);
    if (!open_ || !stopping) return;
    if (musicSource_ == source) {
        Mix_HaltMusic();
        musicSource_ = -1;
    }
    // The clip may have ended and its channel gone to another source. If source 2 now owns channel
    // 3, a Stop of source 1, which still remembers 3, must not cut it off.
    if (stopping->channel >= 0 && channelOwner_[stopping->channel] == source)
        Mix_HaltChannel(stopping->channel);
    stopping->channel = -1;
}

void SdlAudio::SetMuted(int source, bool muted) {
    Source* changing = Find(source);
    if (!changing) return;
    changing->muted = muted;
    if (!open_) return;
    if (musicSource_ == source) Mix_VolumeMusic(MixerVolume(*changing, musicVolume_));
    // Owners are not cleared when a clip ends, hence the check that the channel is still playing.
    for (int channel = 0; channel < kChannels; ++channel)
        if (channelOwner_[channel] == source && Mix_Playing(channel))
            Mix_Volume(channel, MixerVolume(*changing, channelVolume_[channel]));
}

void SdlAudio::Pause(bool paused) {
    if (!open_) return;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

}  // namespace engine::sdl
