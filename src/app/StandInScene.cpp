#include "app/StandInScene.h"

#include "app/DesktopStandIns.h"
#include "app/MainScene.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RequiredManagers.h"
#include "platform/engine/Scene.h"
#include "platform/services/standin/StandInAdverts.h"
#include "platform/services/standin/StandInConsent.h"
#include "shell/GameSettings.h"

namespace Quillmoor::Zarvok {

namespace {

constexpr double kHeadlessLoadSeconds = 1;
constexpr double kHeadlessClipSeconds = 5;

void BuildOnStandIns(engine::Scene& scene, StandIns kind,
                     const engine::DesktopShare::ClipboardWriter& clipboard,
                     engine::OutsideServices others, std::shared_ptr<const EconomyTables> tables) {
    auto& adverts =
        engine::AddManager<engine::StandInAdverts>(scene.CreateObject("StandInAdverts"));
    auto& consent =
        engine::AddManager<engine::StandInConsent>(scene.CreateObject("StandInConsent"));
    // A copy, so `others` keeps no pointers to managers that belong to this one scene.
    engine::OutsideServices services = others;
    services.adverts = &adverts;
    services.consent = &consent;
    if (kind == StandIns::Desktop) AddDesktopStandIns(scene, services, clipboard);
    const Plus::GameSettings settings =
        Plus::LoadGameSettings(scene.services().resources, scene.log());
    BuildMainScene(scene, services, settings, std::move(tables));
    adverts.player = &BuildHouseVideo(scene);
    // Headless stops here: the house video values of the settings are not applied and no consent
    // window is built, so `filledUnits` and `asker` stay as the managers set them up.
    if (kind == StandIns::Headless) {
        adverts.loadSeconds = kHeadlessLoadSeconds;
        adverts.clipSeconds = kHeadlessClipSeconds;
        return;
    }
    const Plus::GameSettings::HouseVideo& house = settings.houseVideo;
    adverts.loadSeconds = house.loadSeconds;
    adverts.clipSeconds = house.clipSeconds;
    adverts.filledUnits = {house.filledUnits.begin(), house.filledUnits.end()};
    consent.asker = &BuildConsentWindow(scene);
}

}  // namespace

std::function<void(engine::Scene&)> StandInSceneBuilder(
    StandIns kind, engine::DesktopShare::ClipboardWriter clipboard, engine::OutsideServices others,
    std::shared_ptr<const EconomyTables> tables) {
    // Everything is captured by value, so the function can outlive this call; each run copies the
    // shared pointer, not the tables.
    return [kind, clipboard = std::move(clipboard), others, tables = std::move(tables)](
               engine::Scene& scene) { BuildOnStandIns(scene, kind, clipboard, others, tables); };
}

}  // namespace Quillmoor::Zarvok
