// The axe shop window: over a darkening backdrop, a panel with the title and close button, the
// coin balance and the number of empty mats, the buff area with its five offer cells (one shown at
// a time) and the rows of axe levels, a page of them at a time with buttons to turn the page. The
// rows are copied from a hidden row template at start-up, one per level. The window starts closed.
#include <string>

#include "app/WindowKit.h"
#include "app/WindowRegistry.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Ui.h"
#include "platform/text/RightToLeftRow.h"
#include "screens/AxeShopCells.h"
#include "screens/AxeShopManager.h"
#include "screens/ShopRowPages.h"

namespace Quillmoor::Zarvok {

namespace {

using engine::GameObject;
using engine::Scene;

constexpr int kRowsPerPage = 7;
constexpr float kRowStep = 104;
constexpr engine::Vec2 kRowSize{640, 96};

// The hidden template every row is copied from: the axe, its level, its earnings and the buy
// button with the price in its currency.
void BuildRowTemplate(Scene& scene, GameObject& panel, AxeShopManager& shop) {
    engine::Image& back =
        ui::PictureArea(scene, "AxeShopCell", panel, "balance_bar", {0, 0}, kRowSize);
    back.type = engine::Image::Type::Sliced;
    GameObject& row = back.gameObject();
    auto& cell = row.AddComponent<AxeShopCell>();
    row.AddComponent<engine::RightToLeftRow>();
    cell.AxeImage = &ui::PictureArea(scene, "ShopAxe", row, "axe_placeholder", {-265, 0}, {84, 84});
    GameObject& badge =
        ui::PictureArea(scene, "ShopAxeLevel", row, "level_badge", {-175, 0}, {64, 64})
            .gameObject();
    cell.speedTxt = &ui::Label(scene, "speedTxt", badge, {0, 0}, {60, 40}, {.fontSize = 26});
    ui::LocalizedLabel(scene, "EarningCaption", row, "TxtEarning", {-40, 20}, {160, 30},
                       theme::kCaption);
    ui::PictureArea(scene, "EarningCoin", row, "coin", {-95, -16}, {28, 28});
    cell.earningsTxt =
        &ui::NumberLabel(scene, "earningsTxt", row, {-20, -16}, {120, 32}, {.fontSize = 24});
    cell.buyBtn = &ui::ButtonArea(scene, "ShopBuyBtn", row, "btn_green", {200, 0}, {210, 80},
                                  "AxeShopCell.SetBtnInt", {});
    cell.buyBtn->AddComponent<engine::RightToLeftRow>();
    cell.currency =
        &ui::PictureArea(scene, "ShopCurrency", *cell.buyBtn, "coin", {-70, 0}, {40, 40});
    cell.price =
        &ui::NumberLabel(scene, "ShopPrice", *cell.buyBtn, {20, 0}, {140, 40}, {.fontSize = 28});
    // The locked look: a lock and the level that opens the row, where the price would be.
    cell.lockObj = &ui::Area(scene, "ShopLock", *cell.buyBtn, {0, 0}, {210, 80});
    cell.lockObj->AddComponent<engine::RightToLeftRow>();
    cell.lockIcon =
        &ui::PictureArea(scene, "ShopLockIcon", *cell.lockObj, "icon_lock", {-76, 0}, {40, 40});
    cell.lockTxt =
        &ui::Label(scene, "ShopLockTxt", *cell.lockObj, {18, 0}, {150, 64}, {.fontSize = 22});
    cell.lockObj->SetActive(false);
    cell.greenBtn = ui::PicturePath("btn_green");
    cell.lockBtn = ui::PicturePath("btn_grey");
    cell.coinSprite = ui::PicturePath("coin");
    cell.rubySprite = ui::PicturePath("ruby");
    cell.color02 = theme::kLockedAxe;
    row.SetActive(false);
    shop.AxeShopCellPrefab = &row;
}

// The buff area: the description of the buff reached and one offer cell per upgrade, all on the
// same spot (the shop shows the one of the current level). Cell i buys level i + 2.
void BuildBuffArea(Scene& scene, GameObject& panel, AxeShopManager& shop) {
    engine::Image& area =
        ui::PictureArea(scene, "BuffUI", panel, "balance_bar", {0, 370}, {640, 150});
    area.type = engine::Image::Type::Sliced;
    shop.BuffUI = &area.gameObject();
    shop.BuffUI->AddComponent<engine::RightToLeftRow>();
    shop.buffText = &ui::Label(scene, "buffText", *shop.BuffUI, {-105, 0}, {400, 130},
                               {.fontSize = 24, .align = engine::Text::Align::Left})
                         .gameObject();
    GameObject& cells = ui::Area(scene, "BuffCells", *shop.BuffUI, {205, 0}, {200, 100});
    shop.rubyBtn = &cells;
    const int upgrades = static_cast<int>(shop.detailTxts.size());
    for (int i = 0; i < upgrades; ++i) {
        GameObject& button = ui::ButtonArea(scene, "BuffBtn", cells, "btn_purple", {0, 0},
                                            {200, 100}, "AxeShopManager.BuyBuffUpGrade",
                                            [&shop, i] { shop.BuyBuffUpGrade(i + 2); });
        auto& cell = button.AddComponent<AxeBuffCell>();
        button.AddComponent<engine::RightToLeftRow>();
        ui::PictureArea(scene, "BuffRuby", button, "ruby", {-60, 0}, {44, 44});
        cell.price =
            &ui::NumberLabel(scene, "BuffPrice", button, {20, 0}, {120, 44}, {.fontSize = 30});
        shop.AxeBuffList.push_back(&cell);
    }
}

// The coin balance and, beside it, the number of empty mats with its caption. The two texts keep
// a gap between their boxes: in right-to-left languages both align towards it.
void BuildCounters(Scene& scene, GameObject& panel, AxeShopManager& shop) {
    GameObject& counters = ui::Area(scene, "ShopCounters", panel, {0, 470}, {600, 50});
    counters.AddComponent<engine::RightToLeftRow>();
    ui::PictureArea(scene, "ShopCoinIcon", counters, "coin", {-250, 0}, {44, 44});
    shop.CoinsText = &ui::NumberLabel(scene, "ShopCoinsText", counters, {-135, 0}, {170, 44},
                                      theme::kPanelCounterLeft);
    ui::LocalizedLabel(scene, "MatCaption", counters, "TxtFreeMats", {62, 0}, {214, 44},
                       {.fontSize = 26, .color = theme::kInk, .align = engine::Text::Align::Right});
    ui::ImageArea(scene, "ShopMatIcon", counters, "pictures/board/mat_normal.png", {200, 0},
                  {56, 44});
    shop.MatText = &ui::Label(scene, "MatText", counters, {262, 0}, {68, 44}, theme::kPanelCounter);
}

ui::ButtonLook PageButton(const std::string& name, int place, const std::string& arrow) {
    return {.name = name,
            .picture = "btn_blue",
            .position = ui::InRow(place, 2, 300),
            .size = {160, 70},
            .captionText = arrow,
            .caption = {.fontSize = 40}};
}

void BuildRows(Scene& scene, GameObject& panel, AxeShopManager& shop) {
    GameObject& holder = ui::Area(scene, "AxeShopCellHolder", panel, {0, -80},
                                  {kRowSize.x, kRowsPerPage * kRowStep});
    auto& pages = holder.AddComponent<ShopRowPages>();
    pages.rowsPerPage = kRowsPerPage;
    pages.rowStep = kRowStep;
    shop.AxeShopCellHolder = &holder;
    // Pages turn the way the language reads: the arrows swap sides (and point the other way)
    // in right-to-left languages.
    GameObject& arrows = ui::Area(scene, "ShopPageBtns", panel, {0, -505}, {460, 70});
    arrows.AddComponent<engine::RightToLeftRow>();
    ui::CaptionedButton(scene, arrows, PageButton("ShopPrevBtn", 0, "<"),
                        "ShopRowPages.PreviousPage", [&pages] { pages.PreviousPage(); });
    ui::CaptionedButton(scene, arrows, PageButton("ShopNextBtn", 1, ">"), "ShopRowPages.NextPage",
                        [&pages] { pages.NextPage(); });
}

void BuildAxeShopWindow(const WindowSite& site) {
    Scene& scene = site.scene;
    auto built = ui::NewWindow<AxeShopManager>(scene, {.rootName = "AxeShopUI",
                                                       .panel = {.name = "AxeShopPanel",
                                                                 .position = {0, -20},
                                                                 .size = {680, 1160},
                                                                 .sliced = true},
                                                       .slides = true});
    AxeShopManager& shop = built.manager;
    GameObject& panel = built.parts.panel;
    ui::LocalizedLabel(scene, "AxeShopTitle", panel, "TitleShop", {0, 535}, {440, 60},
                       theme::kPanelTitle);
    ui::CloseButton(
        scene, built.parts, panel,
        {.name = "CloseBtn", .picture = "btn_close", .position = {290, 535}, .size = {76, 76}},
        "AxeShopManager.UIHide", [&shop] { shop.UIHide(); });
    BuildCounters(scene, panel, shop);
    BuildBuffArea(scene, panel, shop);
    BuildRowTemplate(scene, panel, shop);
    BuildRows(scene, panel, shop);
}

const WindowRegistration<AxeShopManager> registered{200, BuildAxeShopWindow};

}  // namespace

}  // namespace Quillmoor::Zarvok
