#pragma once
// The player level: experience points from buys, merges and rewards fill a bar; reaching the
// target gains one level (each target twice the one before) and queues that level's gift. The
// level never exceeds the number of rows of the gift table.
#include "platform/engine/SingleInstance.h"

namespace engine {
class GameObject;
class Slider;
}  // namespace engine

namespace Quillmoor::Zarvok {

class PlayerLevel : public engine::SingleInstance<PlayerLevel> {
public:
    void Awake() override;  // counts the experience the game reports
    // Scene data.
    engine::Slider* expSlider = nullptr;
    engine::GameObject* progressImg = nullptr;  // the bar's fill

    void UpdateProgress(int point);
    void LevelUp();
    void ResetSlider();

    int MaxLevel() const;                     // rows of the gift table
    static constexpr int kFullBarLevel = 20;  // the bar shows full at this level
};

}  // namespace Quillmoor::Zarvok
