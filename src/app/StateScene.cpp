// The state part of the main scene: one object carrying the economy tables and the data store.
#include "app/SceneParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "state/ConfigManager.h"
#include "state/GameDataManager.h"

namespace Quillmoor::Zarvok {

void BuildStateObjects(engine::Scene& scene, std::shared_ptr<const EconomyTables> tables) {
    auto& holder = scene.CreateObject("GameManager");
    holder.AddComponent<ConfigManager>(kAxeTablePath, kBonusTablePath).readTables =
        std::move(tables);
    holder.AddComponent<GameDataManager>();
}

}  // namespace Quillmoor::Zarvok
