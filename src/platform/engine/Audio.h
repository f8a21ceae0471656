#pragma once
// The audio device the game's sources play through. Clips are resource paths. The headless
// backend records what was played; the SDL client plays it.
#include <string>
#include <vector>

namespace engine {

class Audio {
public:
    virtual ~Audio() = default;
    // A source is a channel with its own mute flag; effects are one-shots that overlap.
    virtual int CreateSource() = 0;
    virtual void PlayOneShot(int source, const std::string& clip, float volume) = 0;
    virtual void Play(int source, const std::string& clip, bool loop, float volume) = 0;
    virtual void Stop(int source) = 0;
    virtual void SetMuted(int source, bool muted) = 0;  // a muted source keeps playing silently
};

class RecordingAudio final : public Audio {
public:
    struct Event {
        int source;
        std::string what;  // "oneshot", "play", "stop", "mute", "unmute"
        std::string clip;
        bool audible;  // false when the source was muted at that moment
    };
    int CreateSource() override;
    void PlayOneShot(int source, const std::string& clip, float volume) override;
    void Play(int source, const std::string& clip, bool loop, float volume) override;
    void Stop(int source) override;
    void SetMuted(int source, bool muted) override;
    const std::vector<Event>& events() const { return events_; }
    void Clear() { events_.clear(); }
    // Off: nothing is kept (the mute flags still are), so hours of play do not pile up a record
    // that nobody reads.
    void SetRecording(bool recording) { recording_ = recording; }

private:
    bool Audible(int source) const;
    void Note(int source, const char* what, const std::string& clip);
    std::vector<bool> muted_;
    std::vector<Event> events_;
    bool recording_ = true;
};

}  // namespace engine
