// The HUD's part of the main scene: the coin and ruby bar with the earning speed, the left column
// (free rubies, bonus, missions, extra box), the right column (player level, settings), the bottom
// row (speed, Buy or shop, sell), the sell marker on the board, the corner of promoted apps, the
// window-open queries and the tutorial pointers; the windows follow (WindowRegistry.h). Positions
// are in the 720 × 1280 canvas; the bar, the columns and the bottom row are moved again for the
// screen's aspect ratio at start-up.
#include <string>

#include "app/HudSceneParts.h"
#include "app/SceneParts.h"
#include "app/SceneTheme.h"
#include "app/UiSceneParts.h"
#include "board/AxeMatsManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RequiredManagers.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Ui.h"
#include "platform/text/RightToLeftRow.h"
#include "screens/FlyAniManager.h"
#include "screens/MainUIManager.h"
#include "screens/PlayerLevel.h"
#include "screens/SellGuard.h"
#include "screens/UIManager.h"
#include "shell/GameSettings.h"

namespace Quillmoor::Zarvok {

namespace {

using engine::GameObject;
using engine::Scene;
using engine::Vec2;

constexpr int kBonusCharacters = 4;
constexpr Vec2 kSideButton{96, 96};
// Room under each button for a caption of two lines.
constexpr float kSideButtonStep = 132;
constexpr int kLeftRows = 4;  // the left column's buttons; the promoted apps' corner comes next
constexpr Vec2 kBottomRowPosition{0, -340};
constexpr Vec2 kBottomRowSize{680, 150};
constexpr float kSellX = 240;  // the sell button in the bottom row
// The question about selling the best axe stands over the sell button, kept inside the canvas.
constexpr Vec2 kSellAskPosition{180, 175};

// A small red dot in the top right corner of a button.
GameObject& NoticeDot(Scene& scene, const std::string& name, GameObject& button) {
    GameObject& dot =
        ui::PictureArea(scene, name, button, "notice_dot", {-12, -12}, {28, 28}, ui::kTopRight)
            .gameObject();
    dot.SetActive(false);
    return dot;
}

// A button of a side column: its picture and, under it, a caption in the player's language.
GameObject& SideButton(Scene& scene, const std::string& name, GameObject& column, int row,
                       const std::string& picture, const std::string& captionKey,
                       std::string operation, std::function<void()> onClick) {
    GameObject& button = ui::ButtonArea(
        scene, name, column, picture, {0, -kSideButton.y / 2 - row * kSideButtonStep}, kSideButton,
        std::move(operation), std::move(onClick), ui::kTop);
    if (!captionKey.empty())
        ui::LocalizedLabel(scene, name + "Caption", button, captionKey, {0, -62}, {136, 56},
                           theme::kCaption);
    return button;
}

struct BalanceIcons {
    GameObject& coins;
    GameObject& rubies;
};

// Coins and rubies side by side, the earning speed under them.
BalanceIcons BuildBalance(Scene& scene, GameObject& hud, MainUIManager& manager) {
    GameObject& balance = ui::Area(scene, "BalanceUI", hud, {0, -110}, {420, 64}, ui::kTop);
    manager.BalanceUI = &balance;
    struct Counter {
        const char* bar;
        const char* icon;
        const char* label;
        float x;
        engine::Text** into;
        GameObject* iconObject = nullptr;
    };
    Counter counters[]{{"CoinsBar", "coin", "CoinsTxt", -108, &manager.CoinsTxt},
                       {"RubiesBar", "ruby", "rubiesTxt", 108, &manager.rubiesTxt}};
    for (Counter& counter : counters) {
        engine::Image& bar =
            ui::PictureArea(scene, counter.bar, balance, "balance_bar", {counter.x, 0}, {200, 56});
        bar.type = engine::Image::Type::Sliced;
        bar.gameObject().AddComponent<engine::RightToLeftRow>();
        counter.iconObject =
            &ui::PictureArea(scene, std::string(counter.bar) + "Icon", bar.gameObject(),
                             counter.icon, {24, 0}, {48, 48}, ui::kLeft)
                 .gameObject();
        *counter.into = &ui::NumberLabel(scene, counter.label, bar.gameObject(), {18, 0}, {130, 48},
                                         theme::kBalance);
    }
    manager.earningPerSecTxt = &ui::Label(scene, "earningPerSecTxt", balance, {0, -56}, {320, 36},
                                          {.fontSize = 26, .color = theme::kEarning});
    return {*counters[0].iconObject, *counters[1].iconObject};
}

// The left column: buttons that come and go with the game's offers.
void BuildLeftButtons(Scene& scene, GameObject& hud, MainUIManager& manager) {
    GameObject& column = ui::Area(scene, "LeftBtns", hud, {70, -90},
                                  {100, kLeftRows * kSideButtonStep}, ui::kTopLeft);
    column.GetComponent<engine::RectTransform>()->pivot = {0.5f, 1};
    manager.LeftBtns = &column;
    manager.FreeRubiesBtn =
        &SideButton(scene, "FreeRubiesBtn", column, 0, "btn_free_rubies", "BtnFreeRuby",
                    "MainUIManager.ShowRewardVedio", [&manager] { manager.ShowRewardVedio(); });
    manager.FreeRubiesBtn->SetActive(false);
    manager.BounsBtn =
        &SideButton(scene, "BounsBtn", column, 1, "btn_round", "BtnBonus",
                    "MainUIManager.OpenBounsCoinUI", [&manager] { manager.OpenBounsCoinUI(); });
    manager.BounsBtnImg = &ui::PictureArea(scene, "BounsBtnImg", *manager.BounsBtn, "bonus_chara_0",
                                           {0, 4}, {80, 80});
    for (int i = 0; i < kBonusCharacters; ++i)
        manager.BounsImgs.push_back(ui::PicturePath("bonus_chara_" + std::to_string(i)));
    manager.BounsBtn->SetActive(false);  // until an offer pops up
    GameObject& missions =
        SideButton(scene, "MissionBtn", column, 2, "btn_missions", "TitleMission",
                   "MainUIManager.OpenMissionUI", [&manager] { manager.OpenMissionUI(); });
    manager.MissionTipsImg = &NoticeDot(scene, "MissionTipsImg", missions);
    manager.ExtraBoxBtn =
        &SideButton(scene, "ExtraBoxBtn", column, 3, "btn_extra_box", "TxtExtraBox",
                    "MainUIManager.OpenExtraBoxUI", [&manager] { manager.OpenExtraBoxUI(); });
    manager.ExtraBoxTipsImg = &NoticeDot(scene, "ExtraBoxTipsImg", *manager.ExtraBoxBtn);
}

struct RightButtons {
    GameObject& column;
    GameObject& level;
};

// The right column: the player's level with its experience bar, then the settings.
RightButtons BuildRightButtons(Scene& scene, GameObject& hud, MainUIManager& manager) {
    GameObject& column =
        ui::Area(scene, "RightBtns", hud, {-60, -90}, {100, 2 * kSideButtonStep}, ui::kTopRight);
    column.GetComponent<engine::RectTransform>()->pivot = {0.5f, 1};
    GameObject& info =
        SideButton(scene, "PlayerInfoBtn", column, 0, "level_badge", "",
                   "MainUIManager.OpenPlayerInfoUI", [&manager] { manager.OpenPlayerInfoUI(); });
    manager.LevelTxt = &ui::Label(scene, "LevelTxt", info, {0, 4}, {90, 48}, theme::kBadgeNumber);
    auto& level = engine::AddManager<PlayerLevel>(info);
    level.expSlider =
        &ui::Bar(scene, "ExpSlider", info, "exp_bar_bg", "exp_bar_fill", {0, -46}, {92, 16});
    level.progressImg = level.expSlider->fillRect;
    SideButton(scene, "SettingBtn", column, 1, "btn_settings", "", "MainUIManager.OpenSettingUI",
               [&manager] { manager.OpenSettingUI(); });
    return {column, info};
}

void BuildSellGuard(Scene& scene, GameObject& hud, MainUIManager& manager);

// The bottom row: the speed button, the Buy button (which the shop button replaces once the
// board grows) and the sell button that axes are dropped on.
void BuildBottomButtons(Scene& scene, GameObject& hud, MainUIManager& manager) {
    GameObject& row = ui::Area(scene, "BottomBtns", hud, kBottomRowPosition, kBottomRowSize);
    manager.BottomBtns = &row;

    manager.SpeedBtn =
        &ui::ButtonArea(scene, "SpeedBtn", row, "btn_round", {-240, 0}, {130, 130},
                        "MainUIManager.OpenSpeedUpUI", [&manager] { manager.OpenSpeedUpUI(); });
    manager.SpeedBtnImage =
        &ui::PictureArea(scene, "SpeedBtnImage", *manager.SpeedBtn, "speed", {0, 8}, {84, 84})
             .gameObject();
    manager.SpeedBtnTimeText = &ui::Label(scene, "SpeedBtnTimeText", *manager.SpeedBtn, {0, 8},
                                          {120, 44}, {.fontSize = 30});
    manager.SpeedBtnTimeText->gameObject().SetActive(false);
    ui::LocalizedLabel(scene, "SpeedBtnCaption", *manager.SpeedBtn, "BtnSpeed", {0, -43}, {116, 30},
                       theme::kCaption);

    manager.BuyBtn =
        &ui::ButtonArea(scene, "BuyBtn", row, "btn_buy", {0, 0}, {240, 130},
                        "MainUIManager.BtnBuyAxe", [&manager] { manager.BtnBuyAxe(); });
    ui::PictureArea(scene, "BuyBtnAxe", *manager.BuyBtn, "buy_axe", {0, 20}, {72, 72});
    manager.BuyBtn->AddComponent<engine::RightToLeftRow>();
    ui::PictureArea(scene, "BuyBtnCoin", *manager.BuyBtn, "coin", {-50, -36}, {36, 36});
    manager.axeCostTxt = &ui::NumberLabel(scene, "axeCostTxt", *manager.BuyBtn, {14, -36},
                                          {150, 40}, {.fontSize = 30});

    manager.ShopBtn =
        &ui::ButtonArea(scene, "ShopBtn", row, "btn_shop", {0, 0}, {240, 130},
                        "MainUIManager.OpenAxeShopUI", [&manager] { manager.OpenAxeShopUI(); });
    manager.ShopBtnImage =
        &ui::PictureArea(scene, "ShopBtnImage", *manager.ShopBtn, "shop", {0, 14}, {84, 84})
             .gameObject();
    ui::LocalizedLabel(scene, "ShopBtnCaption", *manager.ShopBtn, "BtnShop", {0, -42}, {200, 36},
                       {.fontSize = 28});

    engine::Image& sell =
        ui::PictureArea(scene, "DeleteBtn", row, "btn_sell", {kSellX, 0}, {130, 130});
    manager.DeleteBtn = &sell.gameObject();
    manager.deleteTipImg = &ui::PictureArea(scene, "deleteTipImg", sell.gameObject(),
                                            "sell_highlight", {0, 0}, {150, 150})
                                .gameObject();
    manager.deleteTipImg->SetActive(false);
    ui::LocalizedLabel(scene, "DeleteBtnCaption", sell.gameObject(), "TxtDelete", {0, -43},
                       {116, 30}, theme::kCaption);

    // Drops are measured on the board, so the sell button has a board twin placed over it.
    manager.DeleteBtnPos = &scene.CreateObject("DeleteBtnPos");
    manager.DeleteBtnPos->SetActive(false);
    BuildSellGuard(scene, hud, manager);
}

// Over the sell button: what a sale pays while an axe is held there, and the question that a
// drop of the board's best axe asks (a tap on it sells). They stand on a twin of the bottom row,
// moved with it, so that the board is not kept clear of bubbles that come and go.
void BuildSellGuard(Scene& scene, GameObject& hud, MainUIManager& manager) {
    GameObject& row = ui::Area(scene, "SellGuard", hud, kBottomRowPosition, kBottomRowSize);
    manager.SellGuardRow = &row;
    auto& guard = engine::AddManager<SellGuard>(row);
    engine::Image& price =
        ui::PictureArea(scene, "priceBubble", row, "tip_bg", {kSellX, 115}, {190, 64});
    price.type = engine::Image::Type::Sliced;
    guard.priceBubble = &price.gameObject();
    ui::PictureArea(scene, "priceCoin", price.gameObject(), "coin", {-62, 0}, {44, 44});
    guard.priceTxt = &ui::Label(scene, "priceTxt", price.gameObject(), {22, 0}, {130, 52},
                                {.fontSize = 34, .color = theme::kGold});
    guard.priceBubble->SetActive(false);

    GameObject& ask =
        ui::ButtonArea(scene, "sellConfirmBtn", row, "tip_bg", kSellAskPosition, {320, 150},
                       "SellGuard.BtnSellConfirm", [&guard] { guard.BtnSellConfirm(); });
    if (auto* picture = ask.GetComponent<engine::Image>())
        picture->type = engine::Image::Type::Sliced;
    ui::LocalizedLabel(scene, "sellConfirmTxt", ask, "TxtSellConfirm", {0, 30}, {296, 76},
                       {.fontSize = 28});
    ui::PictureArea(scene, "sellConfirmCoin", ask, "coin", {-50, -42}, {44, 44});
    guard.confirmPriceTxt = &ui::Label(scene, "confirmPriceTxt", ask, {30, -42}, {150, 48},
                                       {.fontSize = 32, .color = theme::kGold});
    guard.sellConfirmBtn = &ask;
    ask.SetActive(false);
}

}  // namespace

HudParts BuildHudObjects(Scene& scene, const Plus::GameSettings& settings,
                         const BoardParts& board) {
    engine::AddManager<UIManager>(scene.CreateObject("UIManager"));
    GameObject& hud = ui::Cover(scene, "HUD", ui::LayerRoot(scene, ui::Layer::Hud));
    auto& mainUi = engine::AddManager<MainUIManager>(hud);
    // Reward icons fly to the counters they feed.
    FlyAniManager& fly = board.rewardIcons;
    const BalanceIcons icons = BuildBalance(scene, hud, mainUi);
    fly.coinPos = &icons.coins;
    fly.gemPos = &icons.rubies;
    BuildLeftButtons(scene, hud, mainUi);
    const RightButtons right = BuildRightButtons(scene, hud, mainUi);
    fly.starPos = &right.level;
    BuildBottomButtons(scene, hud, mainUi);
    fly.speedPos = mainUi.SpeedBtn;
    // No mat may hide under the bar, the columns (the promoted apps' corner included) or the
    // bottom row.
    board.mats.keepClearOf = {mainUi.BalanceUI, mainUi.LeftBtns, &right.column, mainUi.BottomBtns};
    BuildPromotionCorner(scene, *mainUi.LeftBtns, -kSideButton.y / 2 - kLeftRows * kSideButtonStep,
                         settings);
    BuildTutorialObjects(scene, *mainUi.BuyBtn);
    return {.bonusCharacters = mainUi.BounsImgs};
}

}  // namespace Quillmoor::Zarvok
