/*
 * Builds the whole game scene in one fixed sequence. Both overloads end in the longer one, which
 * first fills in the outside services; the shell, analytics, window and sharing builders then get
 * that filled set, not the caller's. The board's parts feed the HUD, and parts of both feed the
 * registered windows, so those three steps cannot change places.
 */
#include "app/MainScene.h"

#include "app/SceneParts.h"
#include "app/WindowRegistry.h"
#include "platform/engine/Scene.h"
#include "platform/services/NullOutsideServices.h"
#include "shell/GameSettings.h"
#include "shell/Popups.h"

namespace Quillmoor::Zarvok {

void BuildMainScene(engine::Scene& scene, const engine::OutsideServices& outside) {
    BuildMainScene(scene, outside, Plus::LoadGameSettings(scene.services().resources, scene.log()));
}

void BuildMainScene(engine::Scene& scene, const engine::OutsideServices& outside,
                    const Plus::GameSettings& settings,
                    std::shared_ptr<const EconomyTables> tables) {
    const engine::OutsideServices services = engine::NullOutsideServices::FillIn(scene, outside);
    BuildStateObjects(scene, std::move(tables));
    BuildShellObjects(scene, services, settings);
    BuildRemindersAndAnalytics(scene, settings, services);
    const BoardParts board = BuildBoardObjects(scene, settings);
    const HudParts hud = BuildHudObjects(scene, settings, board);
    BuildRegisteredWindows({.scene = scene,
                            .settings = settings,
                            .outside = services,
                            .rewardIcons = board.rewardIcons,
                            .bonusCharacters = hud.bonusCharacters});
    BuildSharing(scene, settings, services);
}

std::function<void(engine::Scene&)> MainSceneBuilder(engine::OutsideServices outside) {
    // The struct is captured by value, so the builder may outlive the caller's copy; the services
    // it points to must still live when it runs.
    return [outside](engine::Scene& scene) { BuildMainScene(scene, outside); };
}

bool PressBack(engine::Scene&) { return Popups::Get().Back(); }

}  // namespace Quillmoor::Zarvok
