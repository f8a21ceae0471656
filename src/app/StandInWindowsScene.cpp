// The windows of the outside-service stand-ins. The house video: over an opaque backdrop, the
// game's name, the axes ahead of the player popping in one after another on a glow, a tip of the
// game, the seconds left to the reward in a badge and a close button; the boost music plays
// while it runs. The consent form: a panel with its title, the line on what is asked, and agree
// and disagree side by side. Both start hidden.
#include <string>

#include "app/StandInScene.h"
#include "app/WindowKit.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Ui.h"
#include "screens/HouseVideo.h"
#include "shell/ConsentWindow.h"

namespace Quillmoor::Zarvok {

namespace {

using engine::GameObject;
using engine::Scene;

constexpr engine::Color kScreenBlack{0.04f, 0.03f, 0.06f, 1};
constexpr float kShowcaseStep = 220;
constexpr engine::Vec2 kShowcaseCentre{0, 90};
constexpr engine::Vec2 kAxeSize{200, 200};
constexpr engine::Vec2 kCloseButtonPosition{-280, 560};  // the screen's top left corner

}  // namespace

engine::ClipPlayer& BuildHouseVideo(Scene& scene) {
    auto built = ui::NewWindow<Plus::HouseVideo>(scene, {.backdrop = kScreenBlack,
                                                         .panel = {.name = "HouseVideoScreen",
                                                                   .position = {0, 0},
                                                                   .size = {720, 1280},
                                                                   .picture = "loading_bg"}});
    Plus::HouseVideo& video = built.manager;
    GameObject& screen = built.parts.panel;
    ui::LocalizedLabel(scene, "HouseVideoTitle", screen, "AppName", {0, 430}, {640, 90},
                       {.fontSize = 56, .color = theme::kGold});
    ui::PictureArea(scene, "HouseVideoGlow", screen, "glow", kShowcaseCentre, {680, 680});
    for (int i = 0; i < Plus::HouseVideo::kShowcaseSize; ++i)
        video.showcase.push_back(&ui::ImageArea(
            scene, "HouseVideoAxe" + std::to_string(i), screen, "",
            ui::InRow(i, Plus::HouseVideo::kShowcaseSize, kShowcaseStep, kShowcaseCentre),
            kAxeSize));
    video.tipTxt = &ui::Label(scene, "tipTxt", screen, {0, -300}, {600, 180}, theme::kSubTitle);
    video.tipKeys = {"TxtAirline1", "TxtAirline2",   "TxtAirline3",  "TxtAirline4",
                     "TxtAirline5", "TxtSpeedtips1", "TxtSpeedtips2"};
    GameObject& badge = ui::PictureArea(scene, "HouseVideoBadge", screen, "btn_round", {-80, -80},
                                        {100, 100}, ui::kTopRight)
                            .gameObject();
    video.countdownTxt =
        &ui::Label(scene, "countdownTxt", badge, {0, 0}, {100, 80}, theme::kBadgeNumber);
    ui::CloseButton(scene, built.parts, screen,
                    {.name = "HouseVideoCloseBtn",
                     .picture = "btn_close",
                     .position = kCloseButtonPosition,
                     .size = {90, 90}},
                    "HouseVideo.BtnClose", [&video] { video.BtnClose(); });
    auto& music = built.parts.holder.AddComponent<engine::AudioSource>();
    music.clip = "sounds/music_boost";
    music.loop = true;
    music.volume = 0.6f;
    video.music = &music;
    return video;
}

engine::ConsentAsker& BuildConsentWindow(Scene& scene) {
    auto built = ui::NewWindow<Plus::ConsentWindow>(
        scene, {.panel = {.name = "ConsentPanel", .size = {640, 720}}, .slides = true});
    Plus::ConsentWindow& window = built.manager;
    GameObject& panel = built.parts.panel;
    ui::LocalizedLabel(scene, "ConsentTitle", panel, "TitleConsent", {0, 266}, {500, 80},
                       theme::kWindowTitle);
    ui::LocalizedLabel(scene, "ConsentAsk", panel, "TxtConsentAsk", {0, 40}, {520, 360},
                       theme::kPanelText);
    ui::CaptionedButton(
        scene, panel,
        {.name = "AgreeBtn", .position = ui::InRow(0, 2, 280, {0, -250}), .captionKey = "BtnAgree"},
        "ConsentWindow.BtnAgree", [&window] { window.BtnAgree(); });
    ui::CaptionedButton(scene, panel,
                        {.name = "DisagreeBtn",
                         .picture = "btn_blue",
                         .position = ui::InRow(1, 2, 280, {0, -250}),
                         .captionKey = "BtnDisagree"},
                        "ConsentWindow.BtnDisagree", [&window] { window.BtnDisagree(); });
    return window;
}

}  // namespace Quillmoor::Zarvok
