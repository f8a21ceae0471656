/*
 * Turns a press of the object's button into a language change, with a click sound and, if set, a
 * move to the next scene.
 */
#include "shell/Flag.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Ui.h"
#include "platform/text/Localization.h"
#include "shell/SoundManager.h"
#include "shell/TransManager.h"

namespace Quillmoor::Zarvok {

void Flag::Start() {
    // An object without a button simply never reacts.
    if (auto* button = gameObject().GetComponent<engine::Button>())
        button->onClick = [this] { OnPress(); };
}

void Flag::OnPress() {
    SoundManager::ButtonClick();
    Plus::ChangeLanguage(language);
    Plus::TransManager::StoreLanguage(scene(), gameObject().name());
    if (loadNextLevel) engine::Localization::Get().LoadNextScene();
}

}  // namespace Quillmoor::Zarvok
