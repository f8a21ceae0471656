#pragma once
// The consent form of the desktop: an in-game window that says what is asked (may data about this
// device be used for adverts that suit the player?) with agree and disagree. It has no close
// button: the back key leaves it open, since the form wants an answer.
#include <functional>

#include "platform/engine/SingleInstance.h"
#include "platform/services/standin/StandInConsent.h"

namespace engine {
class GameObject;
}

namespace Quillmoor::Plus {

class ConsentWindow : public engine::SingleInstance<ConsentWindow>, public engine::ConsentAsker {
public:
    engine::GameObject* UIObj = nullptr;  // scene data: the window
    void RequiredReferences(engine::References& refs) const override {
        refs.Require("UIObj", UIObj);
    }

    void AskConsent(std::function<void(bool agreed)> answered) override;
    void BtnAgree() { Answer(true); }
    void BtnDisagree() { Answer(false); }

private:
    void Answer(bool agreed);
    std::function<void(bool)> answered_;
};

}  // namespace Quillmoor::Plus
