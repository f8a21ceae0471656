#include "screens/OfflineEarning.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "board/AxeMatsManager.h"
#include "board/HomeController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Ui.h"
#include "platform/text/LocalizedText.h"
#include "screens/FlyAniManager.h"
#include "screens/GetVideoRewardAnime.h"
#include "screens/PlayerLevel.h"
#include "shell/ADManager.h"
#include "shell/Popups.h"
#include "shell/SoundManager.h"
#include "shell/TextKeys.h"
#include "state/GameDataManager.h"
#include "state/NumberText.h"

namespace Quillmoor::Zarvok {

namespace {

constexpr int kCoinIcons = 0;
constexpr int kDoubledCoinsMode = 0;

}  // namespace

double OfflineEarning::OfferFor(double earningPerSec, double seconds, double ratePercent) {
    // The default rounding mode rounds ties to the even neighbour: 22.5 gives 22, 37.5 gives 38.
    return std::nearbyint(earningPerSec * seconds * ratePercent / 100);
}

// A video closed early leaves the window as it was: its buttons stay as they are. A video that
// loads while the offer is open (the first one comes after the start-up offer) is offered at once.
void OfflineEarning::Awake() {
    HomeController::Get().offlineEarnings.Subscribe(
        *this, [this](double seconds) { ShowEarnedCoins(seconds); });
    Plus::ADManager::Get().SetVideoReceiver(kDoubledCoinsMode,
                                            {.name = "OfflineEarning.DoubleCoins",
                                             .earned = [this] { DoubleCoins(); },
                                             .videoReady =
                                                 [this] {
                                                     if (IsOpen()) SetRawardVideoBtns();
                                                 }});
}

bool OfflineEarning::IsOpen() const { return UIObj && UIObj->activeInHierarchy(); }

std::string OfflineEarning::AwayText(double seconds) {
    const long long whole = seconds > 0 ? static_cast<long long>(seconds) : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60,
                  whole % 60);
    return text;
}

void OfflineEarning::ShowEarnedCoins(double time) {
    UIShow();
    value = OfferFor(AxeMatsManager::Get().earningPerSec, time, offlineEarningRate);
    if (valueTxt) valueTxt->SetText(FormatNumber(value));
    if (awayTxt) awayTxt->SetText(Plus::LocalizedFormat("TxtAwayFor", {AwayText(time)}));
    SetRawardVideoBtns();
}

void OfflineEarning::UIShow() {
    SetRawardVideoBtns();
    OpenWindow(UIObj);
}

void OfflineEarning::UIHide() {
    SoundManager::ButtonClick();
    CloseWindow(UIObj);
}

void OfflineEarning::SetRawardVideoBtns() {
    if (AdBtn) AdBtn->SetActive(Plus::ADManager::Get().isRADReady());
}

void OfflineEarning::BtnClaim() {
    {
        GameDataManager::SaveBatch claim(GameDataManager::Get());  // the coins are kept at once
        GameDataManager::Get().AddCoins(value);
    }
    FlyAniManager::Get().CreateItem(kCoinIcons, kClaimIcons);
    UIHide();
}

void OfflineEarning::BtnDoubleClaim() { Plus::ADManager::Get().PlayMode0Video(); }

void OfflineEarning::BtnRubiesDouble() {
    GameDataManager& data = GameDataManager::Get();
    if (data.rubies < DoubleCost) return;
    GameDataManager::SaveBatch purchase(data);  // the rubies paid and the coins they bought
    data.RemoveRubies(DoubleCost);
    DoubleCoins();
    GetVideoRewardAnime::Get().PaidWithRubies();
    PlayerLevel::Get().UpdateProgress(kDoublePoints);
}

void OfflineEarning::DoubleCoins() {
    // A doubling replaces the plain claim of the offer on display; with none open there is
    // nothing it could double.
    if (!IsOpen()) {
        scene().log().Info("OfflineEarning: no offer is open, so there is nothing to double");
        return;
    }
    GetVideoRewardAnime::Get().UIShow(kDoubledCoinsMode, 0);
    Doublevalue = value * 2;
    if (GetVideoRewardAnime::Get().rewardCountTxt)
        engine::ShowLocalized(*GetVideoRewardAnime::Get().rewardCountTxt, "TxtTimesNum",
                              {FormatNumber(Doublevalue)});
    {
        GameDataManager::SaveBatch grant(GameDataManager::Get());
        GameDataManager::Get().AddCoins(Doublevalue);
    }
    CloseWindow(UIObj);
}

}  // namespace Quillmoor::Zarvok
