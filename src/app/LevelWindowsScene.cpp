// The two windows of the player level. The gift window: over a dark backdrop, a framed panel where
// the new level pops in on its badge and glow under the title and its line, then the gift lines
// (an extra mat, rubies, coins) and the claim button. The info window: the highest axe reached,
// the level, the earning speed with the boost badge and all coins ever earned, sliding in with
// the common window motion. Both start hidden.
#include <string>

#include "app/WindowKit.h"
#include "app/WindowRegistry.h"
#include "platform/engine/RowLayout.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Ui.h"
#include "platform/text/RightToLeftRow.h"
#include "screens/LevelUpBonus.h"
#include "screens/PlayerInfo.h"

namespace Quillmoor::Zarvok {

namespace {

using engine::GameObject;
using engine::Scene;

constexpr const char* kMatPicture = "pictures/board/mat_normal.png";

// One gift line: its picture over its amount, hidden until the show reveals it.
GameObject& GiftLine(Scene& scene, const std::string& name, GameObject& lines,
                     const std::string& picturePath, engine::Text*& amount) {
    GameObject& line = ui::Area(scene, name, lines, {0, 0}, {170, 150});
    ui::ImageArea(scene, name + "Img", line, picturePath, {0, 25}, {90, 90});
    amount = &ui::NumberLabel(scene, name + "Txt", line, {0, -50}, {170, 44}, theme::kPanelText);
    line.SetActive(false);
    return line;
}

void BuildGiftWindow(const WindowSite& site) {
    Scene& scene = site.scene;
    auto built = ui::NewWindow<LevelUpBonus>(
        scene, {.panel = {.name = "LevelUpFrame", .size = {620, 760}},
                .holdsRequests = false});  // a later level's gift replaces it
    LevelUpBonus& gift = built.manager;
    GameObject& frame = built.parts.panel;
    gift.frameObj = &frame;
    gift.lightImg =
        &ui::PictureArea(scene, "LevelUpLight", frame, "glow", {0, 130}, {400, 400}).gameObject();
    gift.levelImg =
        &ui::PictureArea(scene, "LevelUpBadge", frame, "level_badge", {0, 130}, {160, 160})
             .gameObject();
    gift.levelTxt =
        &ui::Label(scene, "LevelUpLevelTxt", *gift.levelImg, {0, 4}, {150, 90}, theme::kBigNumber);
    gift.titleImg = &ui::LocalizedLabel(scene, "LevelUpTitle", frame, "TitleLevelUp", {0, 266},
                                        {490, 80}, theme::kWindowTitle)
                         .gameObject();
    gift.lineImg = &ui::PictureArea(scene, "LevelUpLine", frame, "merge_light", {0, 235}, {520, 30})
                        .gameObject();
    ui::LocalizedLabel(scene, "LevelUpGiftCaption", frame, "TextUpgradegift", {0, -10}, {560, 50},
                       theme::kPanelText);

    engine::Text* extraMat = nullptr;
    // The shown lines stand centred side by side: a gift without a mat leaves no gap.
    GameObject& lines = ui::Area(scene, "LevelUpGiftLines", frame, {0, -90}, {570, 150});
    lines.AddComponent<engine::RowLayout>().spacing = 190;
    gift.matsItem = &GiftLine(scene, "LevelUpMats", lines, kMatPicture, extraMat);
    extraMat->SetText("+1");  // a gift brings one mat, whatever its number
    gift.rubiesItem =
        &GiftLine(scene, "LevelUpRubies", lines, ui::PicturePath("ruby"), gift.rubiesTxt);
    gift.coinsItem =
        &GiftLine(scene, "LevelUpCoins", lines, ui::PicturePath("coin"), gift.coinsTxt);

    gift.closeBtn = &ui::CaptionedButton(
        scene, frame, {.name = "ClaimBtn", .position = {0, -280}, .captionKey = "BtnClaim"},
        "LevelUpBonus.ClaimClick", [&gift] { gift.ClaimClick(); });
    gift.closeBtn->SetActive(false);
}

// A named value of the info window: its localized name on the left, the value on the right.
engine::Text& InfoRow(Scene& scene, const std::string& name, GameObject& panel, float y,
                      const std::string& nameKey) {
    // The name before its value (a long name on two lines), mirrored in right-to-left languages.
    GameObject& row = ui::Area(scene, name + "Row", panel, {0, y}, {520, 60});
    row.AddComponent<engine::RightToLeftRow>();
    ui::LocalizedLabel(scene, name + "Name", row, nameKey, {-120, 0}, {260, 60}, theme::kRowName);
    return ui::NumberLabel(scene, name, row, {116, 0}, {200, 50}, theme::kRowValue);
}

void BuildInfoWindow(const WindowSite& site) {
    Scene& scene = site.scene;
    auto built = ui::NewWindow<PlayerInfo>(
        scene, {.panel = {.name = "PlayerInfoPanel", .size = {640, 820}}, .slides = true});
    PlayerInfo& info = built.manager;
    GameObject& panel = built.parts.panel;
    ui::LocalizedLabel(scene, "PlayerInfoTitle", panel, "TitleCareer", {0, 298}, {500, 80},
                       theme::kWindowTitle);
    info.levelTxt = &ui::Label(scene, "PlayerInfoLevelTxt", panel, {0, 245}, {400, 56},
                               {.fontSize = 40, .color = theme::kInk});
    ui::PictureArea(scene, "PlayerInfoAxeStand", panel, "axe_stand", {0, 50}, {280, 96});
    info.unlockedAxe =
        &ui::PictureArea(scene, "PlayerInfoAxe", panel, "axe_placeholder", {0, 130}, {200, 200});
    ui::LocalizedLabel(scene, "PlayerInfoAxeCaption", panel, "TxtCurrentUnlock", {0, -10},
                       {400, 44}, theme::kPanelText);

    info.earningPerSecondTxt = &InfoRow(scene, "PlayerInfoEarning", panel, -100, "TxtStatsTips1");
    // The boost badge after the earning, inside the frame; it mirrors with its row.
    info.x2 =
        &ui::PictureArea(scene, "PlayerInfoX2", *info.earningPerSecondTxt->gameObject().parent(),
                         "speed", {244, 0}, {48, 48})
             .gameObject();
    ui::LocalizedLabel(scene, "PlayerInfoX2Txt", *info.x2, "TxtTimesTwo", {0, 0}, {48, 36},
                       {.fontSize = 22});
    info.x2->SetActive(false);
    info.totalEarningTxt = &InfoRow(scene, "PlayerInfoTotal", panel, -180, "TxtStatsTips2");

    ui::CloseButton(scene, built.parts, panel,
                    {.name = "CloseBtn", .position = {0, -320}, .captionKey = "BtnClose"},
                    "PlayerInfo.UIHide", [&info] { info.UIHide(); });
}

const WindowRegistration<LevelUpBonus> registeredGift{300, BuildGiftWindow};
const WindowRegistration<PlayerInfo> registeredInfo{310, BuildInfoWindow};

}  // namespace

}  // namespace Quillmoor::Zarvok
