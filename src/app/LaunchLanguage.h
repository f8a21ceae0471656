#pragma once
// The language a launch names (the window's --language): the player's choice from this run on,
// stored as a flag press stores it. It is stored before the scene's first frame, so the start-up
// reads it as it reads any stored choice: every text is set in it from the first frame, those
// the start looks up only once (missions, reminders) included, and later starts keep it.
#include <functional>
#include <string>

namespace engine {
class Scene;
}

namespace Quillmoor::Zarvok {

// `build`, run once `language` (a member name of Plus::Language; empty for none) is stored.
std::function<void(engine::Scene&)> ChoosingLanguage(std::string language,
                                                     std::function<void(engine::Scene&)> build);

}  // namespace Quillmoor::Zarvok
