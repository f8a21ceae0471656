#include "app/MainScene.h"

#include "app/SceneParts.h"
#include "platform/NullOutsideServices.h"

namespace Quillmoor::Zarvok {

void BuildMainScene(engine::Scene& scene, const engine::OutsideServices& outside) {
    const engine::OutsideServices services = engine::NullOutsideServices::FillIn(scene, outside);
    BuildStateObjects(scene);
    BuildShellObjects(scene, services);
    BuildBoardObjects(scene);
    BuildHudObjects(scene);
}

std::function<void(engine::Scene&)> MainSceneBuilder(engine::OutsideServices outside) {
    return [outside](engine::Scene& scene) { BuildMainScene(scene, outside); };
}

}  // namespace Quillmoor::Zarvok
