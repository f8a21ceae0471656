#include "app/MainScene.h"

#include "app/SceneParts.h"

namespace Quillmoor::Zarvok {

void BuildMainScene(engine::Scene& scene) {
    BuildStateObjects(scene);
    BuildShellObjects(scene);
    BuildBoardObjects(scene);
    BuildHudObjects(scene);
}

}  // namespace Quillmoor::Zarvok
