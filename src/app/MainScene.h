#pragma once
// The main scene: every object, template, holder, window and wiring of the game. The executable
// and the tests build it with this one function, so a test drives the same wiring a player does.
namespace engine { class Scene; }

namespace Quillmoor::Zarvok {

void BuildMainScene(engine::Scene& scene);

}  // namespace Quillmoor::Zarvok
