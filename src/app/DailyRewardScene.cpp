// The daily-reward window: over a dark backdrop, a panel with the title, the seven day cells in
// rows of three (the seventh centred under the others, where the eighth cell takes its place once
// the streak is seven days long) and the claim button. A cell shows its day, the boost picture and
// its seconds; a day already claimed is dimmed and ticked. The window starts closed.
#include <cstdio>
#include <string>

#include "app/WindowKit.h"
#include "app/WindowRegistry.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Ui.h"
#include "platform/text/RightToLeftRow.h"
#include "retention/DailyRewardItem.h"
#include "retention/DailyRewardManager.h"

namespace Quillmoor::Zarvok {

namespace {

using engine::GameObject;
using engine::Scene;
using Plus::DailyRewardItem;
using Plus::DailyRewardManager;

constexpr int kDays = 7;
constexpr int kColumns = 3;
constexpr engine::Vec2 kCellSize{180, 200};
constexpr engine::Vec2 kCellStep{200, 215};
constexpr engine::Vec2 kGridCentre{0, 40};
constexpr engine::Color kClaimedCover{0, 0, 0, 0.45f};
constexpr float kTodayEdge = 22;

// Seconds of boost for days 1 … 7 and then every further consecutive day.
const std::vector<int> kRewardSeconds{60, 120, 180, 240, 300, 420, 600, 900};

std::string DayKey(int day) {
    char key[16];
    std::snprintf(key, sizeof key, "TxtDay%02d", day);
    return key;
}

DailyRewardItem& Cell(Scene& scene, GameObject& days, const std::string& name, int place, int day) {
    const engine::Vec2 at = ui::InGrid(place, kDays, kColumns, kCellStep, kGridCentre);
    // Today's frame: a bright edge around the cell, drawn under it.
    engine::Image& frame = ui::PictureArea(scene, name + "Today", days, "btn_yellow", at,
                                           {kCellSize.x + kTodayEdge, kCellSize.y + kTodayEdge});
    frame.type = engine::Image::Type::Sliced;
    frame.gameObject().SetActive(false);
    engine::Image& back = ui::PictureArea(scene, name, days, "tip_bg", at, kCellSize);
    back.type = engine::Image::Type::Sliced;
    GameObject& cell = back.gameObject();
    auto& item = cell.AddComponent<DailyRewardItem>();
    item.day = day;
    item.todayImg = &frame.gameObject();
    ui::LocalizedLabel(scene, name + "Day", cell, DayKey(day > kDays ? kDays : day), {0, 70},
                       {170, 40}, {.fontSize = 28});
    ui::PictureArea(scene, name + "Boost", cell, "speed", {0, 5}, {84, 84});
    item.rewardTxt = &ui::Label(scene, "rewardTxt", cell, {0, -65}, {170, 40}, {.fontSize = 28});
    engine::Image& cover = ui::PictureArea(scene, "coverImg", cell, "tip_bg", {0, 0}, kCellSize);
    cover.type = engine::Image::Type::Sliced;
    cover.color = kClaimedCover;
    cover.raycastTarget = false;
    item.coverImg = &cover.gameObject();
    item.getedImg =
        &ui::PictureArea(scene, "getedImg", cell, "icon_check", {0, 5}, {96, 96}).gameObject();
    return item;
}

void BuildDailyRewardWindow(const WindowSite& site) {
    Scene& scene = site.scene;
    auto built = ui::NewWindow<DailyRewardManager>(
        scene, {.rootName = "DailyRewardUI",
                .panel = {.name = "DailyRewardPanel", .size = {660, 920}, .sliced = true}});
    DailyRewardManager& manager = built.manager;
    GameObject& panel = built.parts.panel;
    manager.rewards = kRewardSeconds;
    ui::LocalizedLabel(scene, "DailyRewardTitle", panel, "TitleDailyReward", {0, 390}, {560, 80},
                       theme::kWindowTitle);
    // The days read in the language's direction: right to left in Arabic.
    GameObject& days = ui::Cover(scene, "DailyRewardDays", panel);
    days.AddComponent<engine::RightToLeftRow>();
    for (int day = 1; day <= kDays; ++day)
        manager.itemsList.push_back(
            &Cell(scene, days, "DailyRewardCell" + std::to_string(day), day - 1, day));
    manager.rewardCell7 = manager.itemsList.back();
    manager.rewardCell8 = &Cell(scene, days, "DailyRewardCell8", kDays - 1, kDays + 1);
    manager.rewardCell8->gameObject().SetActive(false);
    ui::CaptionedButton(
        scene, panel,
        {.name = "DailyRewardClaimBtn", .position = {0, -380}, .captionKey = "BtnClaim"},
        "DailyRewardManager.BtnReward", [&manager] { manager.BtnReward(); });
}

const WindowRegistration<DailyRewardManager> registered{1000, BuildDailyRewardWindow};

}  // namespace

}  // namespace Quillmoor::Zarvok
