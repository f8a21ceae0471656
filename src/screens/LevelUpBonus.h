#pragma once
// The level-up gift window: the level pops in, then the gift lines (an extra mat, rubies, coins)
// and the claim button. It opens without the window motion and stays until claimed; a later
// level-up while it is open replaces its gift, and only the gift on display is paid. The store
// remembers the last level whose gift was claimed, so a gift not yet claimed when the game ends
// is offered again on the next start.
#include "platform/engine/Routine.h"
#include "platform/engine/SingleInstance.h"
#include "state/BonusData.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Quillmoor::Zarvok {

class LevelUpBonus : public engine::SingleInstance<LevelUpBonus> {
public:
    // Scene data.
    engine::GameObject* UIObj = nullptr;
    engine::GameObject* matsItem = nullptr;
    engine::GameObject* coinsItem = nullptr;
    engine::GameObject* rubiesItem = nullptr;
    engine::Text* levelTxt = nullptr;
    engine::Text* coinsTxt = nullptr;
    engine::Text* rubiesTxt = nullptr;
    engine::GameObject* closeBtn = nullptr;  // the claim button
    engine::GameObject* frameObj = nullptr;
    engine::GameObject* levelImg = nullptr;
    engine::GameObject* lightImg = nullptr;
    engine::GameObject* titleImg = nullptr;
    engine::GameObject* lineImg = nullptr;

    BonusData usingBonusData;  // the gift on display (a row of the gift table)
    int shownLevel = 0;        // the level whose gift is on display

    void Start() override;

    void ShowLevelUpBonus(int newLevel);
    void ClaimClick();

    static constexpr float kLevelPopSeconds = 0.1f;
    static constexpr float kLevelPopScale = 2;
    static constexpr float kRevealSeconds = 0.3f;
    static constexpr const char* kClaimedKey = "levelGiftClaimed";

private:
    engine::Routine IEOfferUnclaimedGift();
    void PlayReveal();
    void ShowGiftLines();
};

}  // namespace Quillmoor::Zarvok
