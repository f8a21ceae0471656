#include "screens/PlayerLevel.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ui.h"
#include "screens/MainUIManager.h"
#include "screens/UIManager.h"
#include "state/ConfigManager.h"
#include "state/GameDataManager.h"

namespace Quillmoor::Zarvok {

namespace {

constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

std::int32_t ClampToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, kInt32Max));
}

// The next target: twice the old one, doubled in single precision as the game always has.
std::int32_t DoubledTarget(std::int32_t target) {
    const float doubled = static_cast<float>(target) * 2.0f;
    return doubled < static_cast<float>(kInt32Max) ? static_cast<std::int32_t>(doubled)
                                                   : static_cast<std::int32_t>(kInt32Max);
}

}  // namespace

void PlayerLevel::Awake() {
    GameDataManager::Get().experienceEarned.Subscribe(
        *this, [this](int points) { UpdateProgress(points); });
}

int PlayerLevel::MaxLevel() const {
    return static_cast<int>(ConfigManager::Get().LevelUpBonusList.size());
}

// At most one level per call, even when the remainder still reaches the new target.
void PlayerLevel::UpdateProgress(int point) {
    GameDataManager& data = GameDataManager::Get();
    // At the top level (or beyond it, from a damaged save) no more points are collected.
    if (data.playerLevel >= MaxLevel()) return;
    // Summed wide: the points of a high merge alone can come close to the int32 range.
    std::int64_t total = static_cast<std::int64_t>(data.levelExp) + std::max(point, 0);
    const bool levelGained = total >= data.levelTargetExp;
    if (levelGained) {
        const std::int32_t oldTarget = data.levelTargetExp;
        LevelUp();
        data.levelTargetExp = DoubledTarget(oldTarget);
        total -= oldTarget;
    }
    data.levelExp = ClampToInt32(total);
    if (levelGained) data.SaveLevelData();
    ResetSlider();
}

void PlayerLevel::LevelUp() {
    GameDataManager& data = GameDataManager::Get();
    if (data.playerLevel >= MaxLevel()) return;
    data.playerLevel += 1;
    MainUIManager::Get().ResetLevelTxt();
    UIManager::Get().ShowLevelBonus(data.playerLevel);
}

void PlayerLevel::ResetSlider() {
    const GameDataManager& data = GameDataManager::Get();
    // An empty bar shows no sliver of its fill.
    if (engine::Image* fill = progressImg ? progressImg->GetComponent<engine::Image>() : nullptr)
        fill->color = {1, 1, 1, data.levelExp != 0 ? 1.0f : 0.0f};
    if (expSlider == nullptr) return;
    if (data.playerLevel == kFullBarLevel)
        expSlider->SetValue(1);
    else
        expSlider->SetValue(static_cast<float>(data.levelExp) /
                            static_cast<float>(data.levelTargetExp));
}

}  // namespace Quillmoor::Zarvok
