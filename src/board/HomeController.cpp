#include "board/HomeController.h"

#include <utility>

#include "board/AddCoinsAni.h"
#include "board/Axe.h"
#include "board/AxeMat.h"
#include "board/AxeMatsManager.h"
#include "board/GameObjectManager.h"
#include "board/UnlockNewAxeWindow.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "shell/MusicManager.h"
#include "shell/Popups.h"
#include "shell/RandomAppsManager.h"
#include "shell/RateUsManger.h"
#include "shell/TextKeys.h"
#include "shell/TipsManager.h"
#include "state/EconomyRules.h"
#include "state/GameDataManager.h"

namespace Quillmoor::Zarvok {

namespace {

void ReselectMusic() { MusicManager::Get().ReSetBGM(); }

// Mission 3 counts bought axes and boxes.
constexpr int kBuyMission = 3;

}  // namespace

void HomeController::Start() {
    scene().time().SetTargetFrameRate(kTargetFrameRate);
    ReselectMusic();
}

void HomeController::ShowTip(std::string_view key) {
    Plus::TipsManager::Get().ShowMessage(Plus::LocalizedString(key), kTipSeconds);
}

void HomeController::ShowNoSpaceTip() {
    // The sell button and its board marker show and hide together.
    const engine::GameObject* marker = AxeMatsManager::Get().sellMarker;
    const bool canSell = marker != nullptr && marker->activeSelf();
    ShowTip(canSell ? "TipNeedMoreSpace" : "TipNeedMoreSpaceMerge");
}

void HomeController::CheckAndSpawnNewAxe(int index, bool hasBox, engine::Vec2 pos) {
    GameDataManager& data = GameDataManager::Get();
    if (index < 0 || static_cast<std::size_t>(index) >= data.coinsPriceList.size() ||
        static_cast<std::size_t>(index) >= data.rubiesPriceList.size()) {
        scene().log().Error("CheckAndSpawnNewAxe: no price for axe index " + std::to_string(index));
        return;
    }
    const bool inRubies = IsRubyPriced(index, data.lastUnlock);
    const double coinPrice = inRubies ? 0 : data.coinsPriceList[index];
    const std::int32_t rubyPrice = inRubies ? data.rubiesPriceList[index] : 0;

    // Affordability comes before the free mat: a full board with too few coins shows the coins tip.
    if (!(coinPrice <= data.coins && data.rubies >= rubyPrice)) {
        if (!inRubies) {
            if (index == 0) firstAxeUnaffordable.Raise();
            ShowTip("TipsNeedMoreCoins");
        }
        data.SaveAxeAndBoxData();
        return;
    }
    AxeMat* mat = AxeMatsManager::Get().GetEmptyMat();
    if (mat == nullptr) {
        ShowNoSpaceTip();
        data.SaveAxeAndBoxData();
        return;
    }
    // The payment, the bought axe or box, the raised price, the counts and the points are one
    // commit: a kill in between can neither take the price without the axe nor give it twice.
    GameDataManager::SaveBatch purchase(data);
    // Both run on every buy, one of them with 0, so every buy reports both currencies.
    data.RemoveCoins(coinPrice);
    data.RemoveRubies(rubyPrice);
    GameObjectManager& pools = GameObjectManager::Get();
    if (hasBox) {
        pools.SpawnANewBox(index, mat);  // stays closed until the shop window closes
    } else {
        if (Axe* axe = pools.SpawnANewAxe(index, mat, false)) axe->SetOrder();
        AxeMatsManager::Get().earningChanged.Raise();
    }
    if (inRubies) {
        data.rubiesPriceList[index] = GrownRubyPrice(index, data.rubiesPriceList[index]);
        pools.ShowRubyEffect(pos);
    } else {
        data.coinsPriceList[index] = GrownCoinPrice(index, data.coinsPriceList[index]);
        pools.ShowCoinEffect({pos.x, pos.y, 0});
    }
    data.missionProgress.Raise(kBuyMission);
    data.experienceEarned.Raise(BuyPoints(inRubies));
    axeBought.Raise();
    data.SaveAxeAndBoxData();
}

void HomeController::ShowMergeNewKnife(int fromIndex) {
    UnlockNewAxeWindow::Get().ShowUnlockNewUI(fromIndex);
    if (GameDataManager::Get().lastUnlock > kShopPulseAboveLevel) shopWorthALook.Raise();
}

void HomeController::OnApplicationPause(bool paused) {
    if (paused) {
        inBackground_ = true;
        return;
    }
    // One offer per absence: a return without a leave before it offers nothing.
    if (std::exchange(inBackground_, false)) CheckAndShowOfflineEarning();
}

void HomeController::CheckAndShowOfflineEarning() {
    const GameDataManager& data = GameDataManager::Get();
    const double elapsed = data.GetCurrentTime() - data.leavingTime;
    if (elapsed < kOfflineMinSeconds || AxeMatsManager::Get().GetEarnNum() <= 0) return;
    // A save without the moment it was left (a first run, a save from elsewhere) would otherwise
    // count from 1970.
    if (data.leavingTime <= 0) {
        scene().log().Info("The save does not say when the game was left: no offline earnings");
        return;
    }
    offlineSecondsOffered_ += elapsed;
    RequestWindow("OfflineEarning",
                  [this] { offlineEarnings.Raise(std::exchange(offlineSecondsOffered_, 0)); });
}

void HomeController::PlayAddCoinsAni(engine::Vec3 Pos, double num) {
    if (engine::GameObject* popup = GameObjectManager::Get().GetAddCoinsAniFromPool()) {
        popup->SetParent(&gameObject());
        popup->SetLocalScale({1, 1, 1});
        popup->SetPosition(Pos);
        popup->SetActive(true);
        if (auto* ani = popup->GetComponent<AddCoinsAni>()) ani->SetNum(num);
    }
    AutoCount();
}

// The main tick: one per payout of any axe.
void HomeController::AutoCount() {
    if (auto* corner = Plus::RandomAppsManager::Find()) corner->RandomShowCtrl();
    Plus::RateUsManger::Get().RateUIAutoShow();
    payout.Raise();  // the free-rubies button, the bonus offer and the chest count it
    AutoSave();
}

// The count is never reset: after the first matCount x 30 payouts, every payout saves, but a
// board of many axes pays dozens of times a second: a save within periodicSaveSeconds of the
// last one waits for a later payout (on a quit or a pause the full save runs in any case).
void HomeController::AutoSave() {
    GameDataManager& data = GameDataManager::Get();
    if (autoSaveCount < data.matCount * kPayoutsPerMatBeforeSave) {
        ++autoSaveCount;
        return;
    }
    const double now = scene().time().unscaledTime();
    if (periodicSaved_ && now - lastPeriodicSave_ < periodicSaveSeconds) return;
    periodicSaved_ = true;
    lastPeriodicSave_ = now;
    data.SaveData();
}

void HomeController::ActiveSpeedUpObj() {
    if (SpeedUpObj) SpeedUpObj->SetActive(true);
    ReselectMusic();
}

void HomeController::InActiveSpeedUpObj() {
    if (SpeedUpObj) SpeedUpObj->SetActive(false);
    ReselectMusic();
}

}  // namespace Quillmoor::Zarvok
