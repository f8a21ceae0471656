#pragma once
// Keeps a small icon beside a text whose length changes (a coin icon before an amount): the icon
// moves out by half the text's estimated width, to the left or to the right.
#include "platform/engine/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Quillmoor::Zarvok {

class TextWithIcon : public engine::Behaviour<TextWithIcon> {
public:
    engine::GameObject* icon = nullptr;
    engine::Text* text = nullptr;
    bool isLeft = false;

    void UpdateIconPosition();
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Quillmoor::Zarvok
