#pragma once
// The "+amount" popup over an axe that pays out: it pops up, rises, settles and returns itself to
// the pools after 0.25 s.
#include "platform/engine/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Quillmoor::Zarvok {

class AddCoinsAni : public engine::Behaviour<AddCoinsAni> {
public:
    engine::GameObject* AnimeObj = nullptr;  // the moving part
    engine::Text* coinsText = nullptr;

    void SetNum(double num);  // "+" and the amount rounded to a whole number
    void SetInPool();

    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Quillmoor::Zarvok
