#pragma once
// The common motion of the popup windows: the panel slides in from the left while the backdrop
// darkens to half black; on closing the panel slides out to the right, the backdrop clears and the
// window's root is switched off. A window's show operation activates its root and then calls
// ShowWindowAnime; its hide operation calls only HideWindowAnime.
#include "platform/engine/Component.h"

namespace engine {
class GameObject;
}

namespace Quillmoor::Zarvok {

class WindowAnimeManager : public engine::Behaviour<WindowAnimeManager> {
public:
    // Scene data; either may be absent, and that half of the motion is skipped.
    engine::GameObject* MainUI = nullptr;    // root and full-screen backdrop (has an Image)
    engine::GameObject* WindowUI = nullptr;  // the sliding panel (has a RectTransform)
    float AnimeDuration = 0.35f;

    void ShowWindowAnime();
    void HideWindowAnime();
    void HideMainUI();

    static constexpr float kPanelInFromX = -700;
    static constexpr float kPanelOutToX = 720;
    static constexpr float kBackdropAlpha = 0.5f;
};

}  // namespace Quillmoor::Zarvok
