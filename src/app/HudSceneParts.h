#pragma once
// The pieces of the HUD's part of the main scene that live in files of their own.
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace Quillmoor::Plus {
struct GameSettings;
}

namespace Quillmoor::Zarvok {

class FlyAniManager;

// The corner of promoted apps as a row of the HUD's left `column`, its centre `rowY` under the
// column's top; shown only when the settings unlock it.
void BuildPromotionCorner(engine::Scene& scene, engine::GameObject& column, float rowY,
                          const Plus::GameSettings& settings);
// The tutorial's two pointers: one over `buyButton`, one sliding between the first two mats.
void BuildTutorialObjects(engine::Scene& scene, engine::GameObject& buyButton);
// The celebration window of a newly reached axe level.
void BuildUnlockWindow(engine::Scene& scene);
void BuildAxeShopWindow(engine::Scene& scene);  // the axe shop with its buff offer
void BuildLevelWindows(engine::Scene& scene);   // the level-up gift and the player info
// The speed-boost window; reward icons of a free boost fly to its bar while it is open.
void BuildSpeedUpWindow(engine::Scene& scene, FlyAniManager& rewardIcons);
void BuildOfflineWindow(engine::Scene& scene, const Plus::GameSettings& settings);
// The self-closing celebration of a reward a video (or a doubling) brought.
void BuildVideoRewardWindow(engine::Scene& scene);
void BuildExtraBoxWindow(engine::Scene& scene);  // the chest with its upgrade panel
// The bonus offer with the HUD's `characters`; its coin display is where `rewardIcons` aim coins
// while it is open.
void BuildBonusWindow(engine::Scene& scene, const std::vector<std::string>& characters,
                      FlyAniManager& rewardIcons);
void BuildDailyRewardWindow(engine::Scene& scene);
void BuildMissionWindows(engine::Scene& scene);  // the mission list and the mission reward

}  // namespace Quillmoor::Zarvok
