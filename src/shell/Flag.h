#pragma once
// One language button of the language window, named exactly with its language's name. A press
// switches every text to that language and stores the button's name under "userlanguage"; the
// window stays open. Its mark shows while its language is the current one.
#include "platform/engine/Component.h"
#include "shell/Language.h"

namespace engine {
class GameObject;
}

namespace Quillmoor::Zarvok {

class Flag : public engine::Behaviour<Flag> {
public:
    // Scene data.
    Plus::Language language = Plus::Language::English;
    bool loadNextLevel = false;  // move on to the localization service's next scene after a press
    engine::GameObject* mark = nullptr;  // shown on the current language's button

    void Start() override;  // takes the presses of its button
    void OnPress();
};

}  // namespace Quillmoor::Zarvok
