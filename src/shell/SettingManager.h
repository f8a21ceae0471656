#pragma once
// The settings window, opened from the HUD. Its toggles, links and the entries to the rate,
// language and consent windows arrive with the window itself; until its root is in the scene
// nothing opens.
#include "platform/Component.h"

namespace engine {
class GameObject;
}

namespace Quillmoor::Plus {

class SettingManager : public engine::Behaviour<SettingManager> {
public:
    static SettingManager* instance;

    engine::GameObject* UIObj = nullptr;  // scene data: the window, with its WindowAnimeManager

    void Awake() override;
    void OnDestroy() override;

    // Shows the window with the button click and the common window motion.
    void UIShow();
    // The button click, then the closing motion (which switches the window off).
    void UIHide();
};

}  // namespace Quillmoor::Plus
