// The two windows of the player level. The gift window: over a dark backdrop, a framed panel where
// the new level pops in on its badge and glow under the title and its line, then the gift lines
// (an extra mat, rubies, coins) and the claim button. The info window: the highest axe reached,
// the level, the earning speed with the boost badge and all coins ever earned, sliding in with
// the common window motion. Both start hidden.
#include <functional>
#include <string>

#include "app/HudSceneParts.h"
#include "app/UiSceneParts.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Ui.h"
#include "screens/LevelUpBonus.h"
#include "screens/PlayerInfo.h"
#include "screens/Popups.h"
#include "screens/WindowAnimeManager.h"

namespace Quillmoor::Zarvok {

namespace {

using engine::GameObject;
using engine::Scene;
using engine::Vec2;

constexpr engine::Color kBackdrop{0, 0, 0, 0.7f};
constexpr engine::Color kClear{0, 0, 0, 0};
// Texts stand on the panel's light parchment, so they are dark.
constexpr engine::Color kTitleColour{0.85f, 0.42f, 0.08f, 1};
constexpr engine::Color kInk{0.36f, 0.22f, 0.12f, 1};
constexpr ui::TextStyle kTitle{.fontSize = 56, .color = kTitleColour};
constexpr ui::TextStyle kPanelText{.fontSize = 34, .color = kInk};
constexpr ui::TextStyle kRowName{.fontSize = 30, .color = kInk, .align = engine::Text::Align::Left};
constexpr ui::TextStyle kRowValue{
    .fontSize = 32, .color = kInk, .align = engine::Text::Align::Right};
constexpr const char* kMatPicture = "pictures/board/mat_normal.png";
constexpr float kGiftLineY = -90;
constexpr float kGiftLineStep = 190;

// A window's component on its holder, and its root: a full-screen backdrop named `name` + "UI".
template <class Window>
Window& NewWindow(Scene& scene, GameObject& windows, const std::string& name,
                  engine::Color backdrop) {
    GameObject& holder = scene.CreateObject(name, &windows);
    auto& window = holder.AddComponent<Window>();
    GameObject& root = ui::Cover(scene, name + "UI", holder);
    root.AddComponent<engine::Image>().color = backdrop;
    window.UIObj = &root;
    root.AddComponent<Popup>().windowClass = name;
    return window;
}

GameObject& Panel(Scene& scene, const std::string& name, GameObject& root, Vec2 size) {
    return ui::PictureArea(scene, name, root, "panel", {0, 40}, size).gameObject();
}

GameObject& CaptionedButton(Scene& scene, const std::string& name, GameObject& panel, float y,
                            const std::string& captionKey, std::string operation,
                            std::function<void()> onClick) {
    GameObject& button = ui::ButtonArea(scene, name, panel, "btn_green", {0, y}, {260, 96},
                                        std::move(operation), std::move(onClick));
    ui::LocalizedLabel(scene, name + "Caption", button, captionKey, {0, 0}, {240, 60},
                       {.fontSize = 34});
    return button;
}

// One gift line: its picture over its amount, hidden until the show reveals it.
GameObject& GiftLine(Scene& scene, const std::string& name, GameObject& panel, int column,
                     const std::string& picturePath, engine::Text*& amount) {
    GameObject& line =
        ui::Area(scene, name, panel, {(column - 1) * kGiftLineStep, kGiftLineY}, {170, 150});
    auto& picture =
        ui::Area(scene, name + "Img", line, {0, 25}, {90, 90}).AddComponent<engine::Image>();
    picture.sprite = picturePath;
    picture.raycastTarget = false;
    amount = &ui::Label(scene, name + "Txt", line, {0, -50}, {170, 44}, kPanelText);
    line.SetActive(false);
    return line;
}

void BuildGiftWindow(Scene& scene, GameObject& windows) {
    auto& gift = NewWindow<LevelUpBonus>(scene, windows, "LevelUpBonus", kBackdrop);
    GameObject& root = *gift.UIObj;
    root.GetComponent<Popup>()->holdsRequests = false;  // a later level's gift replaces it
    GameObject& frame = Panel(scene, "LevelUpFrame", root, {620, 760});
    gift.frameObj = &frame;
    gift.lightImg =
        &ui::PictureArea(scene, "LevelUpLight", frame, "glow", {0, 130}, {400, 400}).gameObject();
    gift.levelImg =
        &ui::PictureArea(scene, "LevelUpBadge", frame, "level_badge", {0, 130}, {160, 160})
             .gameObject();
    gift.levelTxt =
        &ui::Label(scene, "LevelUpLevelTxt", *gift.levelImg, {0, 4}, {150, 90}, {.fontSize = 64});
    gift.titleImg = &ui::LocalizedLabel(scene, "LevelUpTitle", frame, "TitleLevelUp", {0, 285},
                                        {560, 80}, kTitle)
                         .gameObject();
    gift.lineImg = &ui::PictureArea(scene, "LevelUpLine", frame, "merge_light", {0, 235}, {520, 30})
                        .gameObject();
    ui::LocalizedLabel(scene, "LevelUpGiftCaption", frame, "TextUpgradegift", {0, -10}, {560, 50},
                       kPanelText);

    engine::Text* extraMat = nullptr;
    gift.matsItem = &GiftLine(scene, "LevelUpMats", frame, 0, kMatPicture, extraMat);
    extraMat->SetText("+1");  // a gift brings one mat, whatever its number
    gift.rubiesItem =
        &GiftLine(scene, "LevelUpRubies", frame, 1, ui::PicturePath("ruby"), gift.rubiesTxt);
    gift.coinsItem =
        &GiftLine(scene, "LevelUpCoins", frame, 2, ui::PicturePath("coin"), gift.coinsTxt);

    gift.closeBtn = &CaptionedButton(scene, "ClaimBtn", frame, -280, "BtnClaim",
                                     "LevelUpBonus.ClaimClick", [&gift] { gift.ClaimClick(); });
    gift.closeBtn->SetActive(false);
    root.SetActive(false);
}

// A named value of the info window: its localized name on the left, the value on the right.
engine::Text& InfoRow(Scene& scene, const std::string& name, GameObject& panel, float y,
                      const std::string& nameKey) {
    ui::LocalizedLabel(scene, name + "Name", panel, nameKey, {-100, y}, {300, 50}, kRowName);
    return ui::Label(scene, name, panel, {140, y}, {220, 50}, kRowValue);
}

void BuildInfoWindow(Scene& scene, GameObject& windows) {
    auto& info = NewWindow<PlayerInfo>(scene, windows, "PlayerInfo", kClear);
    GameObject& root = *info.UIObj;
    GameObject& panel = Panel(scene, "PlayerInfoPanel", root, {640, 820});
    auto& motion = root.AddComponent<WindowAnimeManager>();
    motion.MainUI = &root;
    motion.WindowUI = &panel;

    ui::LocalizedLabel(scene, "PlayerInfoTitle", panel, "TitleCareer", {0, 310}, {560, 80}, kTitle);
    info.levelTxt = &ui::Label(scene, "PlayerInfoLevelTxt", panel, {0, 245}, {400, 56},
                               {.fontSize = 40, .color = kInk});
    ui::PictureArea(scene, "PlayerInfoAxeStand", panel, "axe_stand", {0, 50}, {280, 96});
    info.unlockedAxe =
        &ui::PictureArea(scene, "PlayerInfoAxe", panel, "axe_placeholder", {0, 130}, {200, 200});
    ui::LocalizedLabel(scene, "PlayerInfoAxeCaption", panel, "TxtCurrentUnlock", {0, -10},
                       {400, 44}, kPanelText);

    info.earningPerSecondTxt = &InfoRow(scene, "PlayerInfoEarning", panel, -100, "TxtStatsTips1");
    info.x2 =
        &ui::PictureArea(scene, "PlayerInfoX2", panel, "speed", {280, -100}, {56, 56}).gameObject();
    ui::Label(scene, "PlayerInfoX2Txt", *info.x2, {0, 0}, {56, 40}, {.fontSize = 24}).SetText("x2");
    info.x2->SetActive(false);
    info.totalEarningTxt = &InfoRow(scene, "PlayerInfoTotal", panel, -180, "TxtStatsTips2");

    root.GetComponent<Popup>()->closeButton =
        CaptionedButton(scene, "CloseBtn", panel, -320, "BtnClose", "PlayerInfo.UIHide", [&info] {
            info.UIHide();
        }).GetComponent<engine::Button>();
    root.SetActive(false);
}

}  // namespace

void BuildLevelWindows(Scene& scene) {
    GameObject& windows = ui::LayerRoot(scene, ui::Layer::Windows);
    BuildGiftWindow(scene, windows);
    BuildInfoWindow(scene, windows);
}

}  // namespace Quillmoor::Zarvok
