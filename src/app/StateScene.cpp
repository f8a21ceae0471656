// The state part of the main scene: one object carrying the economy tables and the data store.
#include "app/SceneParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RequiredManagers.h"
#include "platform/engine/Scene.h"
#include "state/ConfigManager.h"
#include "state/GameDataManager.h"

namespace Quillmoor::Zarvok {

void BuildStateObjects(engine::Scene& scene, std::shared_ptr<const EconomyTables> tables) {
    auto& holder = scene.CreateObject("GameManager");
    engine::AddManager<ConfigManager>(holder, kAxeTablePath, kBonusTablePath).readTables =
        std::move(tables);
    engine::AddManager<GameDataManager>(holder);
}

}  // namespace Quillmoor::Zarvok
