/*
 * Keeps the main screen in step with the game's state and passes its button presses on. Awake
 * subscribes to events of the game data, the board and the home controller, and the handlers
 * rewrite labels or show and hide buttons from the current values. InitMainUI measures the screen
 * and places the button groups, after which BtnCtrl decides which buttons the player's progress
 * allows. Window buttons either open a window directly or raise an event for a listener to act on.
 */
#include "screens/MainUIManager.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

#include "board/AxeMatsManager.h"
#include "board/HomeController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Tween.h"
#include "platform/engine/Ui.h"
#include "screens/AxeShopManager.h"
#include "screens/BounsManager.h"
#include "screens/GetVideoRewardAnime.h"
#include "screens/PlayerInfo.h"
#include "screens/SpeedUpManager.h"
#include "screens/UiBoardPoint.h"
#include "shell/ADManager.h"
#include "shell/SettingManager.h"
#include "shell/SoundManager.h"
#include "shell/TextKeys.h"
#include "state/EconomyRules.h"
#include "state/GameDataManager.h"
#include "state/TrimNumberText.h"

namespace Quillmoor::Zarvok {

namespace {

namespace tween = engine::tween;

// Serves both as the number the video receiver is registered under and as the mode passed to
// GetVideoRewardAnime, where row 1 is the free rubies.
constexpr int kFreeRubiesRewardMode = 1;

// Aspect-ratio layout: from the row whose threshold the screen reaches last, the bottom row's y.
struct LayoutRow {
    float threshold;
    float bottomY;
};
// Thresholds must rise from row to row, because SetMainUI applies each row the screen reaches and
// the last one wins. A ratio of 1.85 passes the rows up to 1.8 and ends at y -390; a ratio below
// 1.5 passes none, so the positions are left as they were.
constexpr LayoutRow kLayoutRows[] = {{1.5f, -380}, {1.6f, -380}, {1.7f, -380}, {1.8f, -390},
                                     {1.9f, -400}, {2.0f, -440}, {2.1f, -440}, {2.2f, -440},
                                     {2.3f, -440}, {2.4f, -440}, {2.5f, -440}};
constexpr engine::Vec3 kBalancePos{0, -150, 0};
constexpr engine::Vec3 kLeftBtnsPos{70, -110, 0};  // its captions keep off the edge

// One pulse takes four steps of 0.15 s and a rest of 0.1 s, 0.7 s in all.
constexpr float kPulseStepSeconds = 0.15f;
constexpr float kPulseRestSeconds = 0.1f;

void SetLabel(engine::Text* label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void SetAnchored(engine::GameObject* object, engine::Vec3 position) {
    if (!object) return;
    if (auto* rect = object->GetComponent<engine::RectTransform>())
        rect->anchoredPosition = {position.x, position.y};
}

template <class Window>
void OpenWindow(Window& window) {
    // The lambda may hold the window by reference because OpenWindowOf calls it before returning
    // and does not keep it.
    MainUIManager::OpenWindowOf(window.UIObj, [&window] { window.UIShow(); });
}

}  // namespace

std::string MainUIManager::CountdownText(float remainingSeconds) {
    // A time that has run out counts as 0, and fractions are cut off rather than rounded: 125.9 s
    // gives 02:05.
    const long long whole = remainingSeconds > 0 ? static_cast<long long>(remainingSeconds) : 0;
    char text[16];
    std::snprintf(text, sizeof text, "%02lld:%02lld", (whole / 60) % 60, whole % 60);
    return text;
}

// ---- Layout and buttons by progress ----

void MainUIManager::InitMainUI() {
    // The ratio is height over width, so a taller screen gets a larger number: 1080 x 1920 gives
    // about 1.78. A width of 0 gives 0, which reaches no layout row. SystemNum must be set before
    // SetMainUI, which compares it with the thresholds.
    const engine::ScreenSize screen = scene().screen();
    SystemNum =
        screen.width > 0 ? static_cast<float>(screen.height) / static_cast<float>(screen.width) : 0;
    AxeMatsManager::Get().SystemNum = SystemNum;
    SetMainUI();
    BtnCtrl();
}

void MainUIManager::SetMainUI() {
    for (const LayoutRow& row : kLayoutRows)
        SetUIPosition(row.threshold, kBalancePos, kLeftBtnsPos, {0, row.bottomY, 0});
}

void MainUIManager::SetUIPosition(float threshold, engine::Vec3 balancePos,
                                  engine::Vec3 leftBtnsPos, engine::Vec3 bottomBtnsPos) {
    if (SystemNum < threshold) return;
    SetAnchored(BalanceUI, balancePos);
    SetAnchored(LeftBtns, leftBtnsPos);
    SetAnchored(BottomBtns, bottomBtnsPos);
    // The sell guard row shares the bottom row's position, so the two have to move together.
    SetAnchored(SellGuardRow, bottomBtnsPos);
}

// Rebuilds the buttons from the saved progress instead of tracking changes: the progress buttons
// are hidden first, then shown again if their condition holds. It can therefore be called at any
// time, and runs on every matsChanged.
void MainUIManager::BtnCtrl() {
    const GameDataManager& data = GameDataManager::Get();
    engine::SetShown(BuyBtn, true);
    // The bonus button is left as it is: it comes with an offer and goes when the offer is
    // opened, so a new layout (a gift's mat) must not take a shown offer away.
    for (engine::GameObject* hidden : {ShopBtn, SpeedBtn, ExtraBoxBtn, DeleteBtn, DeleteBtnPos})
        engine::SetShown(hidden, false);
    // The comparison is strict: with exactly kMatsForShop mats the buy button is still shown, and
    // one more mat replaces it with the shop and sell buttons.
    if (data.matCount > kMatsForShop) {
        engine::SetShown(BuyBtn, false);
        engine::SetShown(ShopBtn, true);
        engine::SetShown(DeleteBtn, true);
        engine::SetShown(DeleteBtnPos, true);
        SetDeleteBtnPos();
    }
    if (data.matCount > kMatsForSpeed) engine::SetShown(SpeedBtn, true);
    if (ChestButtonShownAt(data.lastUnlock)) engine::SetShown(ExtraBoxBtn, true);
}

void MainUIManager::SetDeleteBtnPos() { StartCoroutine(IESetDeleteBtnPos()); }

// The wait lets the layout settle; the sell button is a screen object, the marker a board one.
engine::Routine MainUIManager::IESetDeleteBtnPos() {
    co_await engine::WaitForSeconds{kDeleteMarkerDelay};
    // BoardPointOf turns the button's place on the screen into a board point, since the marker is
    // positioned on the board.
    if (DeleteBtn && DeleteBtnPos) DeleteBtnPos->SetPosition(BoardPointOf(*DeleteBtn));
}

// ---- Labels ----

void MainUIManager::ResetLevelTxt() {
    SetLabel(LevelTxt, std::to_string(GameDataManager::Get().playerLevel));
}

void MainUIManager::ResetRubiesTxt() {
    SetLabel(rubiesTxt, std::to_string(GameDataManager::Get().rubies));
}

void MainUIManager::ResetCoinsTxt() {
    const std::string text = FormatF0(GameDataManager::Get().GetCoinsNum());
    SetLabel(CoinsTxt, text);
    // The shop has its own coin label, so both get the same text here and cannot drift apart.
    SetLabel(AxeShopManager::Get().CoinsText, text);
}

void MainUIManager::ResetKnifeCostTxt() {
    const auto& prices = GameDataManager::Get().coinsPriceList;
    // Calling front() on an empty list is undefined behaviour, so the label keeps its old text
    // instead.
    if (prices.empty()) {
        scene().log().Error("ResetKnifeCostTxt: the coin price list is empty");
        return;
    }
    SetLabel(axeCostTxt, FormatF0(prices.front()));
}

// Multiplies the board's earnings by the coin ratio and writes the result to this screen and to
// the player window. The text has a localized part, so Start also calls this when the language
// changes.
void MainUIManager::ResetEarningSpeedText() {
    const double value = AxeMatsManager::Get().GetEarnNum() * GameDataManager::Get().CoinRatio();
    const std::string text =
        Plus::LocalizedFormat("TxtNumSecond", {ShortNumberText(FormatF0(value))});
    SetLabel(earningPerSecTxt, text);
    SetLabel(PlayerInfo::Get().earningPerSecondTxt, text);
}

void MainUIManager::UpdateButtonState(bool showTime) {
    engine::SetShown(SpeedBtnImage, !showTime);
    if (SpeedBtnTimeText) SpeedBtnTimeText->gameObject().SetActive(showTime);
    UpdateSpeedBtnTime();
}

// More than a label refresh: it also stores the remaining time in speedUpSec, clamped to 0 once
// the end time has passed.
void MainUIManager::UpdateSpeedBtnTime() {
    GameDataManager& data = GameDataManager::Get();
    float remaining = static_cast<float>(data.speedUpTime - data.GetCurrentTime());
    if (remaining < 0) remaining = 0;
    SetLabel(SpeedBtnTimeText, CountdownText(remaining));
    data.speedUpSec = remaining;  // how the boost left survives a restart
}

// ---- Buttons of the main screen ----

void MainUIManager::BtnBuyAxe() {
    SoundManager::Get().PlayCoinSpendSound();
    // A full board ends the press here, before any purchase and before JudgeGuide, so the guide
    // does not move on.
    if (AxeMatsManager::Get().GetEmptyMat() == nullptr) {
        HomeController::ShowNoSpaceTip();
        return;
    }
    const engine::Vec3 effectAt = BuyBtn ? BoardPointOf(*BuyBtn) : engine::Vec3{};
    HomeController::Get().CheckAndSpawnNewAxe(0, false, {effectAt.x, effectAt.y});
    JudgeGuide();
}

// The tutorial's step after a buy (the guide moves on whether or not the axe was bought).
void MainUIManager::JudgeGuide() { boughtWithButton.Raise(); }

void MainUIManager::ShopImgAniStart() {
    if (!ShopBtnImage) return;
    // ShopPulseStep starts itself again on completion, so without this two chains would scale the
    // same picture.
    tween::Kill(*ShopBtnImage);  // a second start restarts the pulse instead of adding a chain
    ShopPulseStep();
}

// Swells, shrinks, swells and settles, then begins again, until ShopImgAniEnd kills the tween. It
// uses ShopBtnImage without a check, so it must be entered through ShopImgAniStart, which tests
// it.
void MainUIManager::ShopPulseStep() {
    engine::GameObject& image = *ShopBtnImage;
    tween::ScaleTo(image, {1.2f, 1.2f, 0}, kPulseStepSeconds)
        .Then([&image] {
            return &tween::ScaleTo(image, {0.8f, 0.8f, 0}, kPulseStepSeconds);
        })
        .Then([&image] {
            return &tween::ScaleTo(image, {1.2f, 1.2f, 0}, kPulseStepSeconds);
        })
        .Then([&image] {
            return &tween::ScaleTo(image, {1, 1, 1}, kPulseStepSeconds).Delay(kPulseRestSeconds);
        })
        .OnComplete([this] { ShopPulseStep(); });
}

void MainUIManager::ShopImgAniEnd() {
    if (!ShopBtnImage) return;
    tween::Kill(*ShopBtnImage);
    // The kill can come in mid-pulse, for example near 1.2, so the normal size is put back by
    // hand.
    ShopBtnImage->SetLocalScale({1, 1, 1});
}

// Runs on each payout. While the counter is above 0 a payout only lowers it; at 0 each payout
// shows or hides the button according to whether a video is ready. A counter of 6 uses up six
// payouts, and the seventh looks for a video.
void MainUIManager::RewardBtnAutoShowCount() {
    if (FreeRubiesBtnShowNum == 0) {
        engine::SetShown(FreeRubiesBtn, Plus::ADManager::Get().isRADReady());
        return;
    }
    --FreeRubiesBtnShowNum;
}

void MainUIManager::ShowRewardVedio() {
    Plus::ADManager::Get().PlayMode1Video();
    // The wait is set when the video is requested, not when its reward arrives, and grows with the
    // number of mats.
    FreeRubiesBtnShowNum = GameDataManager::Get().matCount * kFreeRubiesTicksPerMat;
}

void MainUIManager::HideFreeRubiesBtn() { engine::SetShown(FreeRubiesBtn, false); }

void MainUIManager::Start() {
    languageChanged_.Listen([this] { ResetEarningSpeedText(); });
}

void MainUIManager::Awake() {
    GameDataManager& data = GameDataManager::Get();
    data.coinsChanged.Subscribe(*this, [this] { ResetCoinsTxt(); });
    data.rubiesChanged.Subscribe(*this, [this] { ResetRubiesTxt(); });
    AxeMatsManager& board = AxeMatsManager::Get();
    board.sellMarker = DeleteBtnPos;
    board.earningChanged.Subscribe(*this, [this] { ResetEarningSpeedText(); });
    board.matsChanged.Subscribe(*this, [this] { BtnCtrl(); });
    // Only the presence of a price matters here: a value shows the sell tip, and an empty optional
    // hides it.
    board.sellOffer.Subscribe(*this, [this](std::optional<double> price) {
        if (price)
            ShowDeleteImgTip();
        else
            HideDeleteImgTip();
    });
    data.axeLevelShown.Subscribe(*this, [this](int level) {
        // This handler only ever shows the chest button; hiding it is left to BtnCtrl.
        if (ChestButtonShownAt(level)) ShowExtraBoxBtn();
    });
    HomeController& home = HomeController::Get();
    home.axeBought.Subscribe(*this, [this] { ResetKnifeCostTxt(); });
    home.firstAxeUnaffordable.Subscribe(*this, [this] {
        // With the shop already open there is no need to draw the player to its button.
        if (!AxeShopManager::Get().IsOpen()) ShopImgAniStart();
    });
    home.shopWorthALook.Subscribe(*this, [this] { ShopImgAniStart(); });
    home.payout.Subscribe(*this, [this] { RewardBtnAutoShowCount(); });
    Plus::ADManager::Get().SetVideoReceiver(
        kFreeRubiesRewardMode, {"MainUIManager.GetFreeRubies", [this] { GetFreeRubies(); }});
}

void MainUIManager::GetFreeRubies() {
    // The rubies are credited before the window opens. The amount comes from the same constant
    // that the window prints in mode 1, so what is paid and what is shown agree.
    GameDataManager::Get().AddRubies(GetVideoRewardAnime::kFreeRubies);
    GetVideoRewardAnime::Get().UIShow(kFreeRubiesRewardMode, 0);
    HideFreeRubiesBtn();
}

void MainUIManager::ShowBounsBtn() {
    SoundManager::ButtonClick();
    engine::SetShown(BounsBtn, true);
    // BounsNum has to be set before this call, as it picks the picture. The button is already
    // visible by now, so an index outside BounsImgs logs an error and leaves the old picture on
    // it.
    const int index = BounsManager::Get().BounsNum;
    if (index < 0 || static_cast<std::size_t>(index) >= BounsImgs.size()) {
        scene().log().Error("ShowBounsBtn: no bonus button picture " + std::to_string(index));
        return;
    }
    if (BounsBtnImg) BounsBtnImg->sprite = BounsImgs[index];
}

void MainUIManager::ShowDeleteImgTip() { engine::SetShown(deleteTipImg, true); }
void MainUIManager::HideDeleteImgTip() { engine::SetShown(deleteTipImg, false); }
void MainUIManager::ShowExtraBoxBtn() { engine::SetShown(ExtraBoxBtn, true); }
void MainUIManager::ShowMissionPoint() { engine::SetShown(MissionTipsImg, true); }
void MainUIManager::HideMissionPoint() { engine::SetShown(MissionTipsImg, false); }

void MainUIManager::BtnTest() {
    GameDataManager& data = GameDataManager::Get();
    // The new mat gets the count as it stands before AddMat, so with 4 mats it is spawned with 4.
    AxeMatsManager::Get().SpawnNewMat(data.matCount);
    AxeMatsManager::Get().UpdateMatPosition();
    data.AddMat();
}

// ---- Window buttons ----

void MainUIManager::OpenAxeShopUI() {
    SoundManager::ButtonClick();
    // The pulse has done its work once the player opens the shop, and it would otherwise go on
    // repeating.
    ShopImgAniEnd();
    AxeShopManager::Get().UIShow();
}

// The click sounds in either case; a window without a UI object is answered with a tip instead of
// being opened.
void MainUIManager::OpenWindowOf(const engine::GameObject* windowUi,
                                 const std::function<void()>& show) {
    SoundManager::ButtonClick();
    if (windowUi != nullptr)
        show();
    else
        HomeController::ShowTip("TipComingSoon");
}

void MainUIManager::OpenSpeedUpUI() { OpenWindow(SpeedUpManager::Get()); }
void MainUIManager::OpenPlayerInfoUI() { OpenWindow(PlayerInfo::Get()); }
void MainUIManager::OpenBounsCoinUI() { OpenWindow(BounsManager::Get()); }
// The missions and the extra box are only announced here, with no click sound; opening them is up
// to whoever listens.
void MainUIManager::OpenMissionUI() { missionsAsked.Raise(); }
void MainUIManager::OpenExtraBoxUI() { extraBoxAsked.Raise(); }
// The settings window plays its own click as it opens.
void MainUIManager::OpenSettingUI() { Plus::SettingManager::Get().UIShow(); }

}  // namespace Quillmoor::Zarvok
