// The corner of promoted apps, as the next row of the HUD's left column: it moves with the column
// and the board keeps clear of it as of the column. Its one hidden button template is an app's
// icon with the app's name under it, the shape of the column's other buttons.
#include "app/HudSceneParts.h"
#include "app/SceneTheme.h"
#include "app/UiSceneParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RequiredManagers.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Ui.h"
#include "shell/AppButton.h"
#include "shell/GameSettings.h"
#include "shell/RandomAppsManager.h"

namespace Quillmoor::Zarvok {

namespace {

constexpr engine::Vec2 kIcon{88, 88};

Plus::AppButton& BuildButtonTemplate(engine::Scene& scene, engine::GameObject& corner) {
    engine::GameObject& root = ui::Area(scene, "AppButton", corner, {0, 0}, kIcon);
    auto& button = root.AddComponent<Plus::AppButton>();
    button.img = &root.AddComponent<engine::Image>();
    button.btn = &root.AddComponent<engine::Button>();
    button.btn->operation = "AppButton.OpenLinkNotice";
    // Under the icon, touching it, as the column's captions sit under their buttons.
    button.text =
        &ui::Label(scene, "AppName", root, {0, -kIcon.y / 2 - 14}, {130, 28}, theme::kCaption);
    root.SetActive(false);
    return button;
}

}  // namespace

void BuildPromotionCorner(engine::Scene& scene, engine::GameObject& column, float rowY,
                          const Plus::GameSettings& settings) {
    engine::GameObject& corner =
        ui::Area(scene, "RandomAppsCorner", column, {0, rowY}, kIcon, ui::kTop);
    corner.SetActive(false);
    auto& promotion =
        engine::AddManager<Plus::RandomAppsManager>(scene.CreateObject("RandomAppsManager"));
    promotion.holder = &corner;
    promotion.btnTemplate = &BuildButtonTemplate(scene, corner);
    promotion.textAsset = settings.crossPromotion.appList;
    promotion.lockCorner = settings.crossPromotion.locked;
    promotion.rotateSeconds = settings.crossPromotion.rotateSeconds;
}

}  // namespace Quillmoor::Zarvok
