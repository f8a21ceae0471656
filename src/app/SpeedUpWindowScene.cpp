// The speed-boost window: under its title the boost badge and what a boost does, the bar of the
// time left with its countdown, then the two ways to add 120 s, a video (free) and rubies at the
// day's price, and the close button. It slides in with the common window motion and starts
// hidden.
#include <string>

#include "app/WindowKit.h"
#include "app/WindowRegistry.h"
#include "platform/engine/RowLayout.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Ui.h"
#include "platform/text/LocalizedText.h"
#include "platform/text/RightToLeftRow.h"
#include "screens/FlyAniManager.h"
#include "screens/SpeedUpManager.h"

namespace Quillmoor::Zarvok {

namespace {

using engine::GameObject;
using engine::Scene;

constexpr engine::Vec2 kOfferSize{270, 120};
constexpr ui::TextStyle kOfferLine{.fontSize = 30};

// One way to add boost time: the seconds it adds on top, what it costs under them.
GameObject& BoostOffer(Scene& scene, GameObject& row, const std::string& name,
                       const std::string& picture, std::string operation,
                       std::function<void()> onClick) {
    GameObject& button = ui::ButtonArea(scene, name, row, picture, {0, 0}, kOfferSize,
                                        std::move(operation), std::move(onClick));
    engine::ShowLocalized(
        ui::Label(scene, name + "Seconds", button, {0, 24}, {240, 44}, {.fontSize = 36}),
        "TxtAddSeconds", {std::to_string(static_cast<int>(SpeedUpManager::kBoostSeconds))});
    return button;
}

void BuildSpeedUpWindow(const WindowSite& site) {
    Scene& scene = site.scene;
    FlyAniManager& rewardIcons = site.rewardIcons;
    auto built = ui::NewWindow<SpeedUpManager>(
        scene, {.panel = {.name = "SpeedUpPanel", .size = {640, 820}}, .slides = true});
    SpeedUpManager& boost = built.manager;
    GameObject& panel = built.parts.panel;
    ui::LocalizedLabel(scene, "SpeedUpTitle", panel, "TitleSpeedUp", {0, 300}, {500, 80},
                       theme::kWindowTitle);
    ui::PictureArea(scene, "SpeedUpGlow", panel, "glow", {0, 200}, {230, 230});
    GameObject& badge =
        ui::PictureArea(scene, "SpeedUpBadge", panel, "speed", {0, 200}, {140, 140}).gameObject();
    ui::LocalizedLabel(scene, "SpeedUpX2", badge, "TxtTimesTwo", {80, -46}, {80, 50},
                       {.fontSize = 44, .color = theme::kTitleColour});
    // The texts keep to the bar's width, inside the panel's frame; a long one takes two lines.
    ui::LocalizedLabel(scene, "SpeedUpTips1", panel, "TxtSpeedtips1", {0, 85}, {520, 80},
                       {.fontSize = 30, .color = theme::kInk});

    boost.timeSlider = &ui::Bar(scene, "timeSlider", panel, "loading_bar_bg", "loading_bar_fill",
                                {0, 5}, {520, 56});
    boost.progressImg = boost.timeSlider->fillRect;
    boost.timerText = &ui::Label(scene, "timerText", boost.timeSlider->gameObject(), {0, 0},
                                 {300, 50}, {.fontSize = 36});
    rewardIcons.speedUIPos = &boost.timeSlider->gameObject();
    ui::LocalizedLabel(scene, "SpeedUpTips2", panel, "TxtSpeedtips2", {0, -70}, {520, 50},
                       {.fontSize = 28, .color = theme::kInk});

    // The video offer hides while no video is ready; the ruby offer then stands alone, centred.
    GameObject& offers = ui::Area(scene, "SpeedUpOffers", panel, {0, -170}, {600, 120});
    offers.AddComponent<engine::RowLayout>().spacing = 300;
    boost.RADBtn = &BoostOffer(scene, offers, "RADBtn", "btn_orange", "SpeedUpManager.FreeBtn",
                               [&boost] { boost.FreeBtn(); });
    boost.RADBtn->AddComponent<engine::RightToLeftRow>();
    ui::PictureArea(scene, "RADBtnPlay", *boost.RADBtn, "icon_play", {-70, -26}, {40, 40});
    ui::LocalizedLabel(scene, "RADBtnCaption", *boost.RADBtn, "BtnFree", {20, -26}, {150, 40},
                       kOfferLine);
    GameObject& rubyButton =
        BoostOffer(scene, offers, "rubyBtn", "btn_purple", "SpeedUpManager.BuySpeedX2",
                   [&boost] { boost.BuySpeedX2(); });
    boost.rubyBtn = &rubyButton;
    rubyButton.AddComponent<engine::RightToLeftRow>();
    ui::PictureArea(scene, "rubyBtnRuby", rubyButton, "ruby", {-40, -26}, {40, 40});
    boost.rubiesCostText =
        &ui::Label(scene, "rubiesCostText", rubyButton, {20, -26}, {80, 40}, kOfferLine);

    ui::CloseButton(scene, built.parts, panel,
                    {.name = "CloseBtn", .position = {0, -320}, .captionKey = "BtnClose"},
                    "SpeedUpManager.UIHide", [&boost] { boost.UIHide(); });
}

const WindowRegistration<SpeedUpManager> registered{400, BuildSpeedUpWindow};

}  // namespace

}  // namespace Quillmoor::Zarvok
