// The two mission windows. The list: a panel sliding in with the common motion, the title, the
// close button and the seven mission rows, copied at start-up from a hidden row template (badge,
// description, bar with the counter, ruby reward and claim button). The reward window: over a dark
// backdrop, a panel where the ruby pops in on its glow under the title, the message lines take
// turns over the counting bar, then the video button and the close button show. Both start closed.
#include <string>

#include "app/WindowKit.h"
#include "app/WindowRegistry.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Ui.h"
#include "platform/text/RightToLeftRow.h"
#include "retention/MissionItem.h"
#include "retention/MissionManager.h"
#include "retention/MissionRewardAnime.h"

namespace Quillmoor::Zarvok {

namespace {

using engine::GameObject;
using engine::Scene;

constexpr engine::Vec2 kRowSize{620, 132};
// A row is 132 high, so a step of 138 leaves a gap of 6 between neighbours.
constexpr float kRowStep = 138;
constexpr engine::Color kBronze{0.85f, 0.55f, 0.3f, 1};
constexpr engine::Color kSilver{0.78f, 0.84f, 0.9f, 1};

// The three badges of a row share one place and one picture, so only the tint tells them apart.
GameObject& Badge(Scene& scene, const std::string& name, GameObject& row, engine::Color tint) {
    engine::Image& badge = ui::PictureArea(scene, name, row, "star", {-262, 0}, {64, 64});
    badge.color = tint;
    return badge.gameObject();
}

// Builds one row and points each field of its MissionItem at the part it drives. The finished row
// goes to the manager as the prefab its copies are made from, so a part added here without its
// field being set is out of the item's reach.
void BuildRowTemplate(Scene& scene, GameObject& list, MissionManager& missions) {
    engine::Image& back = ui::PictureArea(scene, "MissionCell", list, "tip_bg", {0, 0}, kRowSize);
    // Sliced, so the wide row stretches the middle of the picture and not its borders.
    back.type = engine::Image::Type::Sliced;
    GameObject& row = back.gameObject();
    auto& item = row.AddComponent<MissionItem>();
    item.icon1 = &Badge(scene, "icon1", row, kBronze);
    item.icon2 = &Badge(scene, "icon2", row, kSilver);
    item.icon3 = &Badge(scene, "icon3", row, {1, 1, 1, 1});
    // Room for a second line, where a description does not fit one at a readable size.
    item.missionLable = &ui::Label(scene, "missionLable", row, {-36, 21}, {380, 74},
                                   {.fontSize = 26, .align = engine::Text::Align::Left});
    // The bar is 290 wide around x -80, so it ends at -80 + 145 = 65. The counter is 80 wide
    // around 105 and starts at 105 - 40 = 65, right where the bar ends; widening one means moving
    // the other.
    item.Bar = &ui::Bar(scene, "Bar", row, "exp_bar_bg", "exp_bar_fill", {-80, -36}, {290, 28});
    item.missionNumLable = &ui::NumberLabel(scene, "missionNumLable", row, {105, -36}, {80, 36},
                                            {.fontSize = 24, .align = engine::Text::Align::Left});
    // The reward: the ruby before its count, a row of its own that mirrors in right-to-left
    // languages.
    GameObject& reward = ui::Area(scene, "MissionReward", row, {217, 26}, {110, 40});
    reward.AddComponent<engine::RightToLeftRow>();
    ui::PictureArea(scene, "MissionRuby", reward, "ruby", {-27, 0}, {40, 40});
    item.gemNumTxt = &ui::Label(scene, "gemNumTxt", reward, {28, 0}, {70, 40},
                                {.fontSize = 28, .align = engine::Text::Align::Left});
    // No click handler is given, only the operation's name: a handler bound here would hold the
    // template's own item, not that of a copied row.
    item.rewardBtn = &ui::CaptionedButton(scene, row,
                                          {.name = "rewardBtn",
                                           .position = {225, -32},
                                           .size = {150, 56},
                                           .captionKey = "BtnClaim",
                                           .caption = {.fontSize = 26}},
                                          "MissionItem.GetReward", {});
    // Switched off on its own, apart from the row, so that showing a row does not by itself offer
    // the claim.
    item.rewardBtn->SetActive(false);
    row.SetActive(false);
    missions.MissionCellPrefab = &row;
}

void BuildMissionList(const WindowSite& site) {
    Scene& scene = site.scene;
    auto built = ui::NewWindow<MissionManager>(
        scene, {.rootName = "MissionUI",
                .panel = {.name = "MissionPanel", .size = {680, 1100}, .sliced = true},
                .slides = true});
    MissionManager& missions = built.manager;
    GameObject& panel = built.parts.panel;
    ui::LocalizedLabel(scene, "MissionTitle", panel, "TitleMission", {0, 495}, {440, 60},
                       theme::kPanelTitle);
    // The handler captures the manager by reference and not `built`, which is gone once this
    // function returns.
    ui::CloseButton(
        scene, built.parts, panel,
        {.name = "CloseBtn", .picture = "btn_close", .position = {290, 495}, .size = {76, 76}},
        "MissionManager.UIHide", [&missions] { missions.UIHide(); });
    // The area is as high as all the rows at their step: seven rows make 7 * 138 = 966. Centred at
    // -30 it reaches up to 453, just under the close button, whose lower edge is at 495 - 38 =
    // 457. Another row or a larger step would run into the title line.
    GameObject& list = ui::Area(scene, "MissionListObj", panel, {0, -30},
                                {kRowSize.x, MissionData::kMissionCount * kRowStep});
    missions.MissionListObj = &list;
    // The manager gets the same step the area's height was reckoned with; the two must agree for
    // the rows to fill it.
    missions.rowStep = kRowStep;
    // The template hangs on the panel and not on the list area, so the list does not count it
    // among its children.
    BuildRowTemplate(scene, panel, missions);
}

// The line number picks both the object's name and its text: 2 gives "detailTxt2" and the key
// "TxtMissionRewardAnimeDetail2". The lines all sit at the same place, so two shown together would
// cover each other.
GameObject& DetailLine(Scene& scene, GameObject& panel, int line) {
    const std::string key = "TxtMissionRewardAnimeDetail" + std::to_string(line);
    return ui::LocalizedLabel(scene, "detailTxt" + std::to_string(line), panel, key, {0, -20},
                              {580, 56}, theme::kPanelText)
        .gameObject();
}

void BuildRewardWindow(const WindowSite& site) {
    Scene& scene = site.scene;
    auto built = ui::NewWindow<MissionRewardAnime>(
        scene, {.rootName = "MissionRewardUI",
                .panel = {.name = "MissionRewardPanel", .size = {620, 800}, .sliced = true}});
    MissionRewardAnime& window = built.manager;
    GameObject& panel = built.parts.panel;
    window.title = &ui::LocalizedLabel(scene, "title", panel, "TitleMissionRewardAnime", {0, 320},
                                       {560, 80}, theme::kWindowTitle)
                        .gameObject();
    // Glow and ruby share a centre; at 340 against 150 the glow reaches 95 beyond the ruby on each
    // side.
    window.lightImg =
        &ui::PictureArea(scene, "lightImg", panel, "glow", {0, 140}, {340, 340}).gameObject();
    window.coinImg =
        &ui::PictureArea(scene, "coinImg", panel, "ruby", {0, 140}, {150, 150}).gameObject();
    window.detailTxt1 = &DetailLine(scene, panel, 1);
    window.detailTxt2 = &DetailLine(scene, panel, 2);
    window.detailTxt3 = &DetailLine(scene, panel, 3);
    window.detailTxt4 = &DetailLine(scene, panel, 4);
    window.mainSlider =
        &ui::Bar(scene, "mainSlider", panel, "exp_bar_bg", "exp_bar_fill", {0, -95}, {460, 44});
    // A child of the bar, so {0, 0} is the bar's own middle and the text goes wherever the bar
    // goes.
    window.sliderTxt = &ui::Label(scene, "sliderTxt", window.mainSlider->gameObject(), {0, 0},
                                  {440, 40}, {.fontSize = 28});
    // The video button sits in a zone of its own, as the close button does below, so the window
    // can show or hide either one as a whole.
    window.videoZone = &ui::Area(scene, "videoZone", panel, {0, -200}, {560, 100});
    window.videoBtn = &ui::CaptionedButton(scene, *window.videoZone,
                                           {.name = "videoBtn",
                                            .picture = "btn_orange",
                                            .size = {300, 96},
                                            .captionKey = "BtnDoubleClaim"},
                                           "MissionRewardAnime.BtnShowVideo",
                                           [&window] { window.BtnShowVideo(); });
    window.btnZone = &ui::Area(scene, "btnZone", panel, {0, -320}, {560, 100});
    ui::CloseButton(scene, built.parts, *window.btnZone,
                    {.name = "CloseBtn", .size = {240, 90}, .captionKey = "BtnOk"},
                    "MissionRewardAnime.UIHide", [&window] { window.UIHide(); });
}

// Constructing these two objects is what makes the builders known to the registry. The functions
// are local to this file and nothing else names them, so without these lines neither window would
// be built.
const WindowRegistration<MissionManager> registeredList{900, BuildMissionList};
const WindowRegistration<MissionRewardAnime> registeredReward{910, BuildRewardWindow};

}  // namespace

}  // namespace Quillmoor::Zarvok
