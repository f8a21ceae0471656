#pragma once
// The level-up gift window: the level pops in, then the gift lines (an extra mat, rubies, coins)
// and the claim button. It opens without the window motion and stays until claimed.
#include "platform/Component.h"

namespace engine { class GameObject; class Text; }

namespace Quillmoor::Zarvok {

class LevelUpBonus : public engine::Behaviour<LevelUpBonus> {
public:
    static LevelUpBonus* instance;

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

    // The gift on display (a row of the gift table).
    int giftMats = 0, giftRubies = 0, giftCoins = 0;
    int shownLevel = 0;

    void Awake() override;
    void OnDestroy() override;

    void ShowLevelUpBonus(int newLevel);
    void ClaimClick();
};

}  // namespace Quillmoor::Zarvok
