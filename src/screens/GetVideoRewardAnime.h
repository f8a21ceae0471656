#pragma once
// A short self-closing celebration of a granted reward: it pops the reward's icon and count, a
// title and two lines, sends flying icons to the HUD and closes itself after 3.3 s. For the
// free-rubies video (mode 1) it is also where the 5 rubies are credited, at 1.85 s.
#include "platform/SingleInstance.h"

namespace engine { class GameObject; class Text; }

namespace Quillmoor::Zarvok {

class GetVideoRewardAnime : public engine::SingleInstance<GetVideoRewardAnime> {
public:
    // Scene data.
    engine::GameObject* UIObj = nullptr;
    engine::GameObject* title = nullptr;
    engine::GameObject* detailTxt1 = nullptr;
    engine::GameObject* detailTxt2 = nullptr;
    engine::Text* rewardCountTxt = nullptr;
    engine::GameObject* coinIcon = nullptr;
    engine::GameObject* speedIcon = nullptr;
    engine::GameObject* rubyIcon = nullptr;
    engine::GameObject* pointIcon = nullptr;
    engine::GameObject* rewardImg = nullptr;
    engine::GameObject* lightImg = nullptr;

    int VideoMode = 0;
    bool isIcon = false;
    bool hasCount = false;

    // Mode 0 doubled offline coins, 1 free rubies, 2 free boost (PuzzleID = its seconds),
    // 3 doubled bonus, 4 full extra box.
    void UIShow(int Num, int PuzzleID);

    static constexpr int kFreeRubies = 5;
    static constexpr float kRunSeconds = 3.3f;
};

}  // namespace Quillmoor::Zarvok
