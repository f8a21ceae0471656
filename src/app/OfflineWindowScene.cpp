// The offline-earnings window: over a dark backdrop, a panel with its welcome, the coins earned
// while away under a glowing coin, the two doublings (a video, or rubies at their price) side by
// side, and the plain claim under them. It opens without the common window motion and starts
// hidden; the back key takes the plain claim.
#include <string>

#include "app/WindowKit.h"
#include "app/WindowRegistry.h"
#include "platform/engine/RowLayout.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Ui.h"
#include "platform/text/RightToLeftRow.h"
#include "screens/OfflineEarning.h"
#include "shell/GameSettings.h"

namespace Quillmoor::Zarvok {

namespace {

using engine::GameObject;
using engine::Scene;

constexpr ui::TextStyle kDoubleLine{.fontSize = 30};

// A doubling: its caption over what it costs.
GameObject& DoubleButton(Scene& scene, GameObject& row, const std::string& name,
                         const std::string& picture, std::string operation,
                         std::function<void()> onClick) {
    GameObject& button = ui::ButtonArea(scene, name, row, picture, {0, 0}, {260, 120},
                                        std::move(operation), std::move(onClick));
    ui::LocalizedLabel(scene, name + "Caption", button, "BtnDoubleClaim", {0, 24}, {230, 44},
                       {.fontSize = 32});
    return button;
}

void BuildOfflineWindow(const WindowSite& site) {
    Scene& scene = site.scene;
    const Plus::GameSettings& settings = site.settings;
    auto built = ui::NewWindow<OfflineEarning>(
        scene, {.panel = {.name = "OfflinePanel", .size = {620, 720}}});
    OfflineEarning& offline = built.manager;
    offline.offlineEarningRate = settings.offlineEarnings.offlineEarningRate;
    offline.DoubleCost = settings.offlineEarnings.DoubleCost;
    GameObject& panel = built.parts.panel;
    ui::LocalizedLabel(scene, "OfflineTitle", panel, "TitleOffline", {0, 266}, {490, 70},
                       theme::kWindowTitle);
    offline.awayTxt = &ui::Label(scene, "awayTxt", panel, {0, 204}, {500, 40},
                                 {.fontSize = 30, .color = theme::kInk});
    ui::PictureArea(scene, "OfflineGlow", panel, "glow", {0, 110}, {230, 230});
    ui::PictureArea(scene, "OfflineCoin", panel, "coin", {0, 110}, {130, 130});
    offline.valueTxt = &ui::NumberLabel(scene, "valueTxt", panel, {0, -5}, {480, 84},
                                        {.fontSize = 64, .color = theme::kInk});

    // The video doubling hides while no video is ready; the ruby one then stands alone, centred.
    GameObject& doublings = ui::Area(scene, "OfflineDoublings", panel, {0, -140}, {580, 120});
    doublings.AddComponent<engine::RowLayout>().spacing = 290;
    offline.AdBtn =
        &DoubleButton(scene, doublings, "AdBtn", "btn_orange", "OfflineEarning.BtnDoubleClaim",
                      [&offline] { offline.BtnDoubleClaim(); });
    ui::PictureArea(scene, "AdBtnPlay", *offline.AdBtn, "icon_play", {0, -26}, {40, 40});
    GameObject& rubies =
        DoubleButton(scene, doublings, "RubyDoubleBtn", "btn_purple",
                     "OfflineEarning.BtnRubiesDouble", [&offline] { offline.BtnRubiesDouble(); });
    rubies.AddComponent<engine::RightToLeftRow>();
    ui::PictureArea(scene, "RubyDoubleRuby", rubies, "ruby", {-30, -26}, {40, 40});
    ui::Label(scene, "RubyDoubleCost", rubies, {20, -26}, {60, 40}, kDoubleLine)
        .SetText(std::to_string(offline.DoubleCost));

    ui::CloseButton(scene, built.parts, panel,
                    {.name = "ClaimBtn", .position = {0, -275}, .captionKey = "BtnClaim"},
                    "OfflineEarning.BtnClaim", [&offline] { offline.BtnClaim(); });
}

const WindowRegistration<OfflineEarning> registered{500, BuildOfflineWindow};

}  // namespace

}  // namespace Quillmoor::Zarvok
