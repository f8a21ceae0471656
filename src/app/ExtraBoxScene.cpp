// The extra box overlay: over a dark backdrop, two panels in the same place that slide sideways.
// The main one: the title and close button, what the chest does, the chest's axe on its glow, the
// progress bar with its count, the claim or the video button in one spot, and the way to the
// upgrade. The upgrade one: its title and line, the current and the next axe, the pay control
// with its ruby price and the way back, which the back key presses while the panel is shown.
// The overlay starts closed.
#include <string>

#include "app/WindowKit.h"
#include "app/WindowRegistry.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Ui.h"
#include "platform/text/RightToLeftRow.h"
#include "retention/ExtraBoxManager.h"

namespace Quillmoor::Zarvok {

namespace {

using engine::GameObject;
using engine::Scene;

constexpr engine::Vec2 kPanelSize{640, 860};
constexpr engine::Vec2 kPanelPosition{0, 40};
constexpr ui::TextStyle kDetail{.fontSize = 28, .color = theme::kInk};

engine::Image& AxeOnGlow(Scene& scene, const std::string& name, GameObject& panel,
                         engine::Vec2 position, float size) {
    ui::PictureArea(scene, name + "Glow", panel, "glow", position, {size * 1.5f, size * 1.5f});
    return ui::PictureArea(scene, name, panel, "axe_placeholder", position, {size, size});
}

void BuildMainPanel(Scene& scene, ui::Window<ExtraBoxManager>& built) {
    ExtraBoxManager& box = built.manager;
    GameObject& panel = built.parts.panel;
    box.UIMain = &panel;
    ui::LocalizedLabel(scene, "ExtraBoxTitle", panel, "TitleExtraBox", {0, 330}, {480, 70},
                       theme::kPanelTitle);
    ui::CloseButton(
        scene, built.parts, panel,
        {.name = "CloseBtn", .picture = "btn_close", .position = {262, 372}, .size = {76, 76}},
        "ExtraBoxManager.UIHide", [&box] { box.UIHide(); });
    ui::LocalizedLabel(scene, "ExtraBoxDetail", panel, "TextExtraBox", {0, 232}, {510, 128},
                       kDetail);
    // Below the detail's box, which a long language fills to its last line.
    box.axeImage = &AxeOnGlow(scene, "axeImage", panel, {0, 72}, 180);

    engine::Slider& bar =
        ui::Bar(scene, "mainSlider", panel, "exp_bar_bg", "exp_bar_fill", {0, -60}, {500, 48});
    box.mainSlider = &bar;
    box.progressImg = bar.fillRect;
    box.progressTxt =
        &ui::Label(scene, "progressTxt", bar.gameObject(), {0, 0}, {480, 44}, {.fontSize = 30});

    box.RewardBtn = &ui::CaptionedButton(
        scene, panel,
        {.name = "RewardBtn", .position = {0, -170}, .size = {300, 100}, .captionKey = "BtnClaim"},
        "ExtraBoxManager.GetReward", [&box] { box.GetReward(); });
    box.RewardVedioBtn =
        &ui::CaptionedButton(scene, panel,
                             {.name = "RewardVedioBtn",
                              .picture = "btn_blue",
                              .position = {0, -170},
                              .size = {300, 100}},
                             "ExtraBoxManager.ShowRewardVedio", [&box] { box.ShowRewardVedio(); });
    box.RewardVedioBtn->AddComponent<engine::RightToLeftRow>();
    ui::PictureArea(scene, "RewardVedioIcon", *box.RewardVedioBtn, "icon_play", {-95, 0}, {56, 56});
    ui::LocalizedLabel(scene, "RewardVedioCaption", *box.RewardVedioBtn, "BtnFree", {30, 0},
                       {190, 60}, theme::kButtonCaption);

    box.UpGradeBtn =
        &ui::CaptionedButton(scene, panel,
                             {.name = "UpGradeBtn",
                              .picture = "btn_purple",
                              .position = {0, -300},
                              .size = {300, 96},
                              .captionKey = "TxtExtraBoxUpdate"},
                             "ExtraBoxManager.ShowWindow", [&box] { box.ShowWindow(); });
}

void BuildUpgradePanel(Scene& scene, ui::Window<ExtraBoxManager>& built) {
    ExtraBoxManager& box = built.manager;
    engine::Image& picture =
        ui::PictureArea(scene, "UIWindow", built.parts.root, "panel", kPanelPosition, kPanelSize);
    picture.raycastTarget = true;  // taps on the panel stay in the window
    GameObject& panel = picture.gameObject();
    box.UIWindow = &panel;
    ui::LocalizedLabel(scene, "ExtraBoxUpTitle", panel, "TextExtraboxup", {0, 330}, {480, 70},
                       theme::kPanelTitle);
    ui::LocalizedLabel(scene, "ExtraBoxUpDetail", panel, "TextExtraboxDetail", {0, 232}, {510, 128},
                       kDetail);
    // The chest's axe now and after the upgrade read in the language's direction, like the arrow
    // between them, which a right-to-left text shows turned.
    GameObject& axes = ui::Cover(scene, "ExtraBoxUpAxes", panel);
    axes.AddComponent<engine::RightToLeftRow>();
    box.axeImage01 = &AxeOnGlow(scene, "axeImage01", axes, {-160, 80}, 170);
    ui::Label(scene, "ExtraBoxUpArrow", axes, {0, 80}, {80, 80},
              {.fontSize = 64, .color = theme::kTitleColour})
        .SetText(">");
    box.axeImage02 = &AxeOnGlow(scene, "axeImage02", axes, {160, 80}, 170);

    // As wide as the line above: a long language wraps it rather than reach the frame.
    box.upgradeWarnTxt = &ui::Label(scene, "upgradeWarnTxt", panel, {0, -50}, {510, 72},
                                    {.fontSize = 26, .color = theme::kTitleColour});
    box.upgradeWarnTxt->gameObject().SetActive(false);
    box.rubyBtn = &ui::ButtonArea(scene, "rubyBtn", panel, "btn_green", {0, -140}, {300, 100},
                                  "ExtraBoxManager.LevelUp", [&box] { box.LevelUp(); });
    box.rubyBtn->AddComponent<engine::RightToLeftRow>();
    ui::PictureArea(scene, "rubyBtnIcon", *box.rubyBtn, "ruby", {-70, 0}, {56, 56});
    box.upGradeCostTxt = &ui::NumberLabel(scene, "upGradeCostTxt", *box.rubyBtn, {25, 0}, {150, 60},
                                          theme::kButtonCaption);

    GameObject& back =
        ui::CaptionedButton(scene, panel,
                            {.name = "UpGradeBackBtn",
                             .picture = "btn_blue",
                             .position = {0, -300},
                             .size = {300, 96},
                             .captionKey = "BtnClose"},
                            "ExtraBoxManager.HideWindow", [&box] { box.HideWindow(); });
    built.parts.popup.panelBackButtons.push_back(back.GetComponent<engine::Button>());
    panel.SetActive(false);
}

void BuildExtraBoxWindow(const WindowSite& site) {
    Scene& scene = site.scene;
    auto built = ui::NewWindow<ExtraBoxManager>(
        scene, {.panel = {.name = "UIMain", .position = kPanelPosition, .size = kPanelSize}});
    BuildMainPanel(scene, built);
    BuildUpgradePanel(scene, built);
}

const WindowRegistration<ExtraBoxManager> registered{700, BuildExtraBoxWindow};

}  // namespace

}  // namespace Quillmoor::Zarvok
