#pragma once
// The settings window, opened from the HUD. Its toggles, links and the entries to the rate,
// language and consent windows arrive with the window itself; until its root is in the scene
// nothing opens.
#include "platform/SingleInstance.h"

namespace engine {
class GameObject;
}

namespace Quillmoor::Plus {

class SettingManager : public engine::SingleInstance<SettingManager> {
public:
    engine::GameObject* UIObj = nullptr;  // scene data: the window, with its WindowAnimeManager

    // Shows the window with the button click and the common window motion.
    void UIShow();
    // The button click, then the closing motion (which switches the window off).
    void UIHide();
};

}  // namespace Quillmoor::Plus
