// The axe shop window: over a darkening backdrop, a panel with the title and close button, the
// coin balance and the number of empty mats, the buff area with its five offer cells (one shown at
// a time) and the rows of axe levels, a page of them at a time with buttons to turn the page. The
// rows are copied from a hidden row template at start-up, one per level. The window starts closed.
#include <string>

#include "app/HudSceneParts.h"
#include "app/UiSceneParts.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Ui.h"
#include "screens/AxeShopCells.h"
#include "screens/AxeShopManager.h"
#include "screens/Popups.h"
#include "screens/ShopRowPages.h"
#include "screens/WindowAnimeManager.h"

namespace Quillmoor::Zarvok {

namespace {

using engine::GameObject;
using engine::Scene;

constexpr int kRowsPerPage = 7;
constexpr float kRowStep = 104;
constexpr engine::Vec2 kRowSize{640, 96};
constexpr engine::Color kLockedAxeTint{0.1f, 0.1f, 0.1f, 1};
constexpr ui::TextStyle kSmall{.fontSize = 22};
constexpr engine::Color kPanelInk{0.36f, 0.22f, 0.12f, 1};  // texts straight on the light panel

// The hidden template every row is copied from: the axe, its level, its earnings and the buy
// button with the price in its currency.
void BuildRowTemplate(Scene& scene, GameObject& panel, AxeShopManager& shop) {
    engine::Image& back =
        ui::PictureArea(scene, "AxeShopCell", panel, "balance_bar", {0, 0}, kRowSize);
    back.type = engine::Image::Type::Sliced;
    GameObject& row = back.gameObject();
    auto& cell = row.AddComponent<AxeShopCell>();
    cell.AxeImage = &ui::PictureArea(scene, "ShopAxe", row, "axe_placeholder", {-265, 0}, {84, 84});
    GameObject& badge =
        ui::PictureArea(scene, "ShopAxeLevel", row, "level_badge", {-175, 0}, {64, 64})
            .gameObject();
    cell.speedTxt = &ui::Label(scene, "speedTxt", badge, {0, 0}, {60, 40}, {.fontSize = 26});
    ui::LocalizedLabel(scene, "EarningCaption", row, "TxtEarning", {-40, 20}, {160, 30}, kSmall);
    ui::PictureArea(scene, "EarningCoin", row, "coin", {-95, -16}, {28, 28});
    cell.earningsTxt =
        &ui::Label(scene, "earningsTxt", row, {-20, -16}, {120, 32}, {.fontSize = 24});
    cell.buyBtn = &ui::ButtonArea(scene, "ShopBuyBtn", row, "btn_green", {200, 0}, {210, 80},
                                  "AxeShopCell.SetBtnInt", {});
    cell.currency =
        &ui::PictureArea(scene, "ShopCurrency", *cell.buyBtn, "coin", {-70, 0}, {40, 40});
    cell.price = &ui::Label(scene, "ShopPrice", *cell.buyBtn, {20, 0}, {140, 40}, {.fontSize = 28});
    cell.greenBtn = ui::PicturePath("btn_green");
    cell.lockBtn = ui::PicturePath("btn_grey");
    cell.coinSprite = ui::PicturePath("coin");
    cell.rubySprite = ui::PicturePath("ruby");
    cell.color02 = kLockedAxeTint;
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
        ui::PictureArea(scene, "BuffRuby", button, "ruby", {-60, 0}, {44, 44});
        cell.price = &ui::Label(scene, "BuffPrice", button, {20, 0}, {120, 44}, {.fontSize = 30});
        shop.AxeBuffList.push_back(&cell);
    }
}

// The coin balance and, beside it, the number of empty mats.
void BuildCounters(Scene& scene, GameObject& panel, AxeShopManager& shop) {
    GameObject& counters = ui::Area(scene, "ShopCounters", panel, {0, 470}, {600, 50});
    ui::PictureArea(scene, "ShopCoinIcon", counters, "coin", {-250, 0}, {44, 44});
    shop.CoinsText =
        &ui::Label(scene, "ShopCoinsText", counters, {-120, 0}, {200, 44},
                   {.fontSize = 30, .color = kPanelInk, .align = engine::Text::Align::Left});
    auto& mat =
        ui::Area(scene, "ShopMatIcon", counters, {150, 0}, {56, 44}).AddComponent<engine::Image>();
    mat.sprite = "pictures/board/mat_normal.png";
    mat.raycastTarget = false;
    shop.MatText = &ui::Label(scene, "MatText", counters, {240, 0}, {100, 44},
                              {.fontSize = 30, .color = kPanelInk});
}

void BuildRows(Scene& scene, GameObject& panel, AxeShopManager& shop) {
    GameObject& holder = ui::Area(scene, "AxeShopCellHolder", panel, {0, -80},
                                  {kRowSize.x, kRowsPerPage * kRowStep});
    auto& pages = holder.AddComponent<ShopRowPages>();
    pages.rowsPerPage = kRowsPerPage;
    pages.rowStep = kRowStep;
    shop.AxeShopCellHolder = &holder;
    struct PageButton {
        const char* name;
        const char* label;
        float x;
        const char* operation;
        void (ShopRowPages::*turn)();
    };
    for (const PageButton& page :
         {PageButton{"ShopPrevBtn", "<", -150, "ShopRowPages.PreviousPage",
                     &ShopRowPages::PreviousPage},
          PageButton{"ShopNextBtn", ">", 150, "ShopRowPages.NextPage", &ShopRowPages::NextPage}}) {
        const std::string name = page.name;
        GameObject& button =
            ui::ButtonArea(scene, name, panel, "btn_blue", {page.x, -505}, {160, 70},
                           page.operation, [&pages, turn = page.turn] { (pages.*turn)(); });
        ui::Label(scene, name + "Caption", button, {0, 0}, {150, 60}, {.fontSize = 40})
            .SetText(page.label);
    }
}

}  // namespace

void BuildAxeShopWindow(Scene& scene) {
    GameObject& holder =
        scene.CreateObject("AxeShopManager", &ui::LayerRoot(scene, ui::Layer::Windows));
    auto& shop = holder.AddComponent<AxeShopManager>();
    GameObject& root = ui::Cover(scene, "AxeShopUI", holder);
    root.AddComponent<engine::Image>().color = {0, 0, 0, 0};
    engine::Image& panelPicture =
        ui::PictureArea(scene, "AxeShopPanel", root, "panel", {0, -20}, {680, 1160});
    panelPicture.type = engine::Image::Type::Sliced;
    panelPicture.raycastTarget = true;  // taps on the panel stay in the window
    GameObject& panel = panelPicture.gameObject();
    auto& motion = root.AddComponent<WindowAnimeManager>();
    motion.MainUI = &root;
    motion.WindowUI = &panel;
    shop.UIObj = &root;

    ui::LocalizedLabel(scene, "AxeShopTitle", panel, "TitleShop", {0, 535}, {440, 60},
                       {.fontSize = 44, .color = {0.85f, 0.42f, 0.08f, 1}});
    auto& popup = root.AddComponent<Popup>();
    popup.windowClass = "AxeShopManager";
    popup.closeButton = ui::ButtonArea(scene, "CloseBtn", panel, "btn_close", {290, 535}, {76, 76},
                                       "AxeShopManager.UIHide", [&shop] { shop.UIHide(); })
                            .GetComponent<engine::Button>();
    BuildCounters(scene, panel, shop);
    BuildBuffArea(scene, panel, shop);
    BuildRowTemplate(scene, panel, shop);
    BuildRows(scene, panel, shop);
    root.SetActive(false);
}

}  // namespace Quillmoor::Zarvok
