#pragma once
// For the keys a screen writes itself (a switch, the language, the rate prompt): they go out now,
// or with the save of the player action under way, so keys that change together are stored
// together.
namespace engine {
class Preferences;
}

namespace Quillmoor::Zarvok {

void CommitStore(engine::Preferences& prefs);

}  // namespace Quillmoor::Zarvok
