#pragma once
// One button of the cross-promotion corner: a promoted app's icon with its name under it. A press
// opens the link window on the app's store address, with the app's icon in it.
#include "platform/engine/Component.h"
#include "shell/AppParseManager.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Quillmoor::Plus {

class AppButton : public engine::Behaviour<AppButton> {
public:
    // Scene data (inside the button, so a copy points at its own parts).
    engine::Image* img = nullptr;
    engine::Text* text = nullptr;
    engine::Button* btn = nullptr;

    AppInfo _info;

    void Awake() override;  // the button's press opens the link
    void OnCloned(const engine::CloneMap& map) override;

    // The label shows the app's name, the icon the picture at its icon path; a picture that is
    // not in the resources leaves no icon (logged).
    void SetInfo(const AppInfo& app);
    void OpenLinkNotice();
};

}  // namespace Quillmoor::Plus
