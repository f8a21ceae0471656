#include "screens/BounsManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/GameObjectManager.h"
#include "board/HomeController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Ui.h"
#include "screens/FlyAniManager.h"
#include "screens/GetVideoRewardAnime.h"
#include "screens/MainUIManager.h"
#include "screens/PlayerLevel.h"
#include "screens/UiBoardPoint.h"
#include "shell/ADManager.h"
#include "shell/Popups.h"
#include "shell/SoundManager.h"
#include "state/ConfigManager.h"
#include "state/GameDataManager.h"
#include "state/TrimNumberText.h"

namespace Quillmoor::Zarvok {

namespace {

constexpr int kCoinIconType = 0;
constexpr int kIconsPerDoubling = 3;
constexpr int kCharactersPerFactorStep = 10;
constexpr double kOfferFactor = 10;

void SetLabel(engine::Text* label, std::string text) {
    if (label != nullptr) label->SetText(std::move(text));
}

}  // namespace

int BounsManager::Price(int times) const {
    // With the base of 2 the five doublings cost 2, 4, 8, 16 and 32 rubies, 62 in all.
    return static_cast<int>(std::pow(static_cast<float>(RubyCost), static_cast<float>(times + 1)));
}

// Every tenth character raises the factor by ten: characters 0 to 9 give ten, 10 to 19 twenty.
double BounsManager::OfferFactor(int bounsNum) {
    // The integer division is intended: character 23 gives 23 / 10 = 2, so (2 + 1) * 10 = 30.
    return (bounsNum / kCharactersPerFactorStep + 1) * kOfferFactor;
}

void BounsManager::Awake() {
    HomeController::Get().payout.Subscribe(*this, [this] { BounsAutoShow(); });
    Plus::ADManager::Get().SetVideoReceiver(kVideoRewardMode,
                                            {.name = "BounsManager.DoubleValue",
                                             .earned = [this] { DoubleValue(); },
                                             .videoReady = [this] { OfferVideoWhileFirst(); }});
}

// Only the first doubling may be watched for, so a video that loads later is offered only until
// then.
void BounsManager::OfferVideoWhileFirst() {
    if (UIObj && UIObj->activeInHierarchy() && !isHide && TimesNum == 0)
        engine::SetShown(BtnAds, Plus::ADManager::Get().isRADReady());
}

void BounsManager::BounsAutoShow() {
    engine::Preferences& prefs = *scene().services().prefs;
    // A damaged negative count starts again from 0 rather than waiting billions of ticks.
    const int count = std::max(0, prefs.GetInt(kAutoShowKey, 0));
    if (count < kTicksBeforeShow) {
        prefs.SetInt(kAutoShowKey, count + 1);
        return;
    }
    const int characters = static_cast<int>(CharaImgs.size());
    BounsNum = characters > 0 ? scene().services().random->Range(0, characters) : 0;
    MainUIManager::Get().ShowBounsBtn();
    isHide = false;
    prefs.SetInt(kAutoShowKey, 0);
}

void BounsManager::UIShow() {
    const GameDataManager& data = GameDataManager::Get();
    if (UIObj == nullptr) return;
    TimesNum = 0;
    engine::SetShown(MainUIManager::Get().BounsBtn, false);
    isHide = false;  // an opening always offers, whatever closed the window before
    OpenWindow(UIObj);
    engine::SetShown(BtnAds, Plus::ADManager::Get().isRADReady());
    engine::SetShown(BtnCost, true);
    if (BounsNum >= 0 && static_cast<std::size_t>(BounsNum) < CharaImgs.size()) {
        if (Chara) Chara->sprite = CharaImgs[static_cast<std::size_t>(BounsNum)];
    } else {
        scene().log().Error("BounsManager: no character picture " + std::to_string(BounsNum));
    }
    SetLabel(CoinsLvText, "Lv " + std::to_string(BounsNum));
    SetLabel(RubyCostText, std::to_string(Price(0)));
    const auto& table = ConfigManager::Get().axeDataList;
    const std::size_t best = static_cast<std::size_t>(std::max(data.lastUnlock, 1) - 1);
    const double earnings = best < table.size() ? table[best].earnings : 0;
    CoinNum = earnings * OfferFactor(BounsNum);
    CoinsValue = CoinNum * kOfferFactor;
    SetLabel(CoinsText, FormatF0(CoinsValue));
    SoundManager::ButtonClick();
}

void BounsManager::RubyDoubleBtn() {
    GameDataManager& data = GameDataManager::Get();
    if (isHide || TimesNum >= kMaxDoublings) return;
    const int cost = Price(TimesNum);
    if (data.rubies < cost) return;
    data.RemoveRubies(cost);
    DoubleValue();
    GetVideoRewardAnime::Get().PaidWithRubies();
    PlayerLevel::Get().UpdateProgress(1);
    if (BtnCost) {
        const engine::Vec3 at = BoardPointOf(*BtnCost);
        GameObjectManager::Get().ShowRubyEffect({at.x, at.y});
    }
}

void BounsManager::AdsDoubleBtn() { Plus::ADManager::Get().PlayMode3Video(); }

// A video that ends after the offer was collected, or a sixth doubling, changes nothing.
void BounsManager::DoubleValue() {
    if (isHide || TimesNum >= kMaxDoublings) {
        scene().log().Info("BounsManager: no open offer to double");
        return;
    }
    GetVideoRewardAnime::Get().UIShow(kVideoRewardMode, 0);
    TimesNum += 1;
    CoinsValue *= 2;
    ResetUI();
}

void BounsManager::ResetUI() {
    SetLabel(RubyCostText, std::to_string(Price(TimesNum)));
    SetLabel(CoinsText, FormatF0(CoinsValue));
    if (TimesNum >= kMaxDoublings) engine::SetShown(BtnCost, false);
    if (TimesNum != 0) engine::SetShown(BtnAds, false);
}

// Paid once: a second tap during the closing motion finds the offer collected. The coins and
// the experience are saved together at once.
bool BounsManager::PayOffer() {
    if (isHide) return false;
    GameDataManager& data = GameDataManager::Get();
    GameDataManager::SaveBatch collect(data);
    isHide = true;
    data.AddCoins(CoinsValue);
    PlayerLevel::Get().UpdateProgress(TimesNum + 1);
    return true;
}

void BounsManager::UIHide() {
    if (!PayOffer()) return;
    FlyAniManager::Get().CreateItem(kCoinIconType,
                                    TimesNum * kIconsPerDoubling + kIconsPerDoubling);
    SoundManager::ButtonClick();
    CloseWindow(UIObj);
}

// Quitting with the offer open pays it, as closing the window would have.
void BounsManager::OnApplicationQuit() {
    // The window may still be active while it closes after a collect; PayOffer then finds isHide
    // set and pays nothing more.
    if (UIObj != nullptr && UIObj->activeSelf()) PayOffer();
}

}  // namespace Quillmoor::Zarvok
