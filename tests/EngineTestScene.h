#pragma once
// A scene with recording log and audio and no other services, driven in frames of 1/60 s, and a
// probe component that writes its hooks into a shared journal.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Audio.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"

namespace engine::test {

using Journal = std::vector<std::string>;

class Probe : public Behaviour<Probe> {
public:
    Probe(Journal* journal, std::string label) : journal_(journal), label_(std::move(label)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void FixedUpdate() override { ++fixedUpdates; }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }
    int fixedUpdates = 0;

private:
    void Note(const std::string& hook) { journal_->push_back(label_ + "." + hook); }
    Journal* journal_;
    std::string label_;
};

struct EngineTestScene {
    static constexpr int kFramesPerSecond = 60;
    Journal journal;  // before the scene: its closing hooks still write here
    RecordingLog log;
    RecordingAudio audio;
    std::unique_ptr<Scene> scene = std::make_unique<Scene>(Services{.log = &log, .audio = &audio});
    int framesRun = 0;

    // Frames of exactly 1/60 s on average: sixty of them add up to one second.
    void Frames(int count) {
        for (int i = 0; i < count; ++i, ++framesRun)
            scene->Frame(SecondsToTicks(double(framesRun + 1) / kFramesPerSecond) -
                         SecondsToTicks(double(framesRun) / kFramesPerSecond));
    }
    Probe& AddProbe(GameObject& object, std::string label) {
        return object.AddComponent<Probe>(&journal, std::move(label));
    }
};

// Entries of `journal` that start with `prefix`, in order.
inline Journal Only(const Journal& journal, const std::string& prefix) {
    Journal out;
    for (const auto& entry : journal)
        if (entry.rfind(prefix, 0) == 0) out.push_back(entry);
    return out;
}

}  // namespace engine::test
