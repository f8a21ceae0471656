#pragma once
// The house video: the desktop advertising stand-in's clip, a full-window showcase of the axes
// that lie ahead of the player with a tip of the game and the boost music, a countdown to the
// reward and a close button. Run to its end it earns the reward; closed early (the button or the
// back key) it earns nothing.
#include <functional>
#include <vector>

#include "platform/engine/SingleInstance.h"
#include "platform/services/standin/StandInAdverts.h"

namespace engine {
class AudioSource;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Quillmoor::Plus {

class HouseVideo : public engine::SingleInstance<HouseVideo>, public engine::ClipPlayer {
public:
    // Scene data.
    engine::GameObject* UIObj = nullptr;
    engine::Text* countdownTxt = nullptr;  // whole seconds left to the reward
    engine::Text* tipTxt = nullptr;        // localized tip, one per clip in turn
    std::vector<engine::Image*> showcase;  // the axes shown, lowest first
    engine::AudioSource* music = nullptr;  // the clip's own track
    std::vector<std::string> tipKeys;      // the tips the clips go through
    void RequiredReferences(engine::References& refs) const override;

    void PlayClip(double seconds, std::function<void(bool watched)> ended) override;
    void CloseClip() override;
    // The close button: the clip ends early, without the reward.
    void BtnClose() { CloseClip(); }
    bool playing() const { return static_cast<bool>(ended_); }
    double secondsLeft() const { return secondsLeft_; }

    void Update() override;

    static constexpr int kShowcaseSize = 3;

private:
    void ShowAxes();
    void Finish(bool watched);
    void SetCountdown();

    std::function<void(bool)> ended_;
    double secondsLeft_ = 0;
    int clips_ = 0;
    bool musicWasMuted_ = false;
};

}  // namespace Quillmoor::Plus
