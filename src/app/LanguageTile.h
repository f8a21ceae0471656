#pragma once
// A language's tile for the language window: its picture, with the language's own name written
// over it in its own script and faces ("العربية", "日本語"), whatever language the game is in, so
// a player finds their language by reading it.
#include <string>

#include "platform/engine/Vec.h"
#include "shell/Language.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace Quillmoor::Zarvok::ui {

// The tile is an image of the language's flag picture; its name is the label `name` + "Name".
engine::GameObject& LanguageTile(engine::Scene& scene, const std::string& name,
                                 engine::GameObject& parent, Plus::Language language,
                                 engine::Vec2 position, engine::Vec2 size);

}  // namespace Quillmoor::Zarvok::ui
