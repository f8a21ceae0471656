// The bonus offer window: the panel slides in with the common motion over a darkening backdrop;
// under the title the drawn character on its glow with its label, the line of the offer, the coins
// on offer beside the coin icon the flying coins aim at, the two doubling buttons (video, rubies)
// side by side, and the collect button. It starts closed.
#include <string>
#include <vector>

#include "app/WindowKit.h"
#include "app/WindowRegistry.h"
#include "platform/engine/RowLayout.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Ui.h"
#include "platform/text/RightToLeftRow.h"
#include "screens/BounsManager.h"
#include "screens/FlyAniManager.h"

namespace Quillmoor::Zarvok {

namespace {

using engine::GameObject;
using engine::Scene;

constexpr engine::Vec2 kDoublingSize{250, 116};
constexpr ui::TextStyle kDoublingCaption{.fontSize = 30};

// A doubling button: "Double" on top, what it costs under it (a picture, and a price if any).
GameObject& DoublingButton(Scene& scene, const std::string& name, GameObject& row,
                           const std::string& picture, std::string operation,
                           std::function<void()> onClick) {
    GameObject& button = ui::ButtonArea(scene, name, row, picture, {0, 0}, kDoublingSize,
                                        std::move(operation), std::move(onClick));
    ui::LocalizedLabel(scene, name + "Caption", button, "BtnDouble", {0, 24}, {230, 44},
                       kDoublingCaption);
    return button;
}

void BuildBonusWindow(const WindowSite& site) {
    Scene& scene = site.scene;
    FlyAniManager& rewardIcons = site.rewardIcons;
    auto built = ui::NewWindow<BounsManager>(
        scene,
        {.panel = {.name = "BounsPanel", .position = {0, 20}, .size = {640, 900}}, .slides = true});
    BounsManager& bonus = built.manager;
    GameObject& panel = built.parts.panel;
    bonus.CharaImgs = site.bonusCharacters;
    ui::LocalizedLabel(scene, "BounsTitle", panel, "TitleBonus", {0, 334}, {500, 80},
                       theme::kWindowTitle);
    ui::PictureArea(scene, "CharaGlow", panel, "glow", {0, 185}, {370, 370});
    bonus.Chara = &ui::PictureArea(scene, "Chara", panel, "bonus_chara_0", {0, 185}, {240, 240});
    bonus.CoinsLvText = &ui::Label(scene, "CoinsLvText", panel, {0, 35}, {300, 50},
                                   {.fontSize = 36, .color = theme::kTitleColour});
    ui::LocalizedLabel(scene, "BounsDetail", panel, "TxtBonusDetail", {0, -25}, {510, 50},
                       {.fontSize = 28, .color = theme::kInk});

    GameObject& coinIcon =
        ui::PictureArea(scene, "CoinsIcon", panel, "coin", {-150, -105}, {72, 72}).gameObject();
    rewardIcons.coinBounsUIPos = &coinIcon;
    bonus.CoinsText = &ui::NumberLabel(scene, "CoinsText", panel, {40, -105}, {300, 80},
                                       {.fontSize = 60, .color = theme::kInk});

    // The video doubling is offered only while a video is ready; the ruby one then stands alone.
    GameObject& doublings = ui::Area(scene, "BounsDoublings", panel, {0, -215}, {600, 120});
    doublings.AddComponent<engine::RowLayout>().spacing = 290;
    bonus.BtnAds = &DoublingButton(scene, "BtnAds", doublings, "btn_blue",
                                   "BounsManager.AdsDoubleBtn", [&bonus] { bonus.AdsDoubleBtn(); });
    ui::PictureArea(scene, "BtnAdsIcon", *bonus.BtnAds, "icon_play", {0, -26}, {44, 44});
    bonus.BtnCost =
        &DoublingButton(scene, "BtnCost", doublings, "btn_purple", "BounsManager.RubyDoubleBtn",
                        [&bonus] { bonus.RubyDoubleBtn(); });
    bonus.BtnCost->AddComponent<engine::RightToLeftRow>();
    ui::PictureArea(scene, "BtnCostIcon", *bonus.BtnCost, "ruby", {-30, -26}, {40, 40});
    bonus.RubyCostText =
        &ui::Label(scene, "RubyCostText", *bonus.BtnCost, {25, -26}, {90, 44}, kDoublingCaption);

    ui::CloseButton(
        scene, built.parts, panel,
        {.name = "CollectBtn", .position = {0, -340}, .size = {300, 100}, .captionKey = "BtnClaim"},
        "BounsManager.UIHide", [&bonus] { bonus.UIHide(); });
}

const WindowRegistration<BounsManager> registered{800, BuildBonusWindow};

}  // namespace

}  // namespace Quillmoor::Zarvok
