#pragma once
// The celebration window of a merge that produced a level never reached before: the two merged
// axes fly together into the new one, a light sweep and the title appear, and after 0.9 s the
// close and share buttons. With the subtitle come the new axe's name (its level) and what one
// such axe earns. The top level of the table also shows a "best" badge.
#include <vector>

#include "platform/engine/SingleInstance.h"
#include "platform/engine/Vec.h"

namespace engine {
class GameObject;
class Image;
class Text;
namespace tween {
class Step;
}
}  // namespace engine

namespace Quillmoor::Zarvok {

class UnlockNewAxeWindow : public engine::SingleInstance<UnlockNewAxeWindow> {
public:
    // Scene data.
    engine::GameObject* UIObj = nullptr;  // the window root
    engine::Image* left = nullptr;        // the two copies of the merged axe
    engine::Image* right = nullptr;
    engine::Image* center = nullptr;  // the new axe
    engine::GameObject* mergeLightObj = nullptr;
    engine::GameObject* titleObj = nullptr;
    engine::GameObject* subTitleObj = nullptr;
    engine::GameObject* matObj = nullptr;   // the stand under the new axe
    engine::Image* lightObj = nullptr;      // glow behind the new axe, tinted by level
    engine::GameObject* bestObj = nullptr;  // badge of the highest level
    engine::GameObject* closeBtn = nullptr;
    engine::GameObject* shareBtn = nullptr;
    engine::GameObject* axeInfoObj = nullptr;  // the new axe's name and earning, with the subtitle
    engine::Text* axeNameTxt = nullptr;
    engine::Text* axeEarningTxt = nullptr;
    std::vector<engine::Color> lightcolor;  // glow colours by level band

    // The merge of axe index `index` into index + 1.
    void ShowUnlockNewUI(int index);
    void UIHide();
    void SetColor(int axeIndex);

    // Entry of a colour table of `colourCount` entries for the glow of an axe index.
    static int LightColorIndex(int axeIndex, int colourCount);

    static constexpr float kFlyX = 250;           // start of the two copies, either side
    static constexpr float kButtonsAfter = 0.9f;  // seconds until close and share appear

private:
    // The parts of the opening animation, played side by side.
    engine::tween::Step FlyIn(engine::Image& copy, float fromX);
    engine::tween::Step PlayLightSweep();
    engine::tween::Step PlayStand();
    engine::tween::Step PlayTitle();
    engine::tween::Step PlayNewAxe(bool isBest);
    void StopAnimations();
};

}  // namespace Quillmoor::Zarvok
