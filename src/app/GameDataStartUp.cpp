// The game's start-up: the first-frame routine of the data store, which brings up every part of
// the main screen in order. The loading screen moves on to the percentage given after each step.
// Parts of the game that are not in the scene are skipped.
#include "board/AxeMatsManager.h"
#include "board/HomeController.h"
#include "retention/DailyRewardManager.h"
#include "retention/ExtraBoxManager.h"
#include "retention/GuideManager.h"
#include "retention/MissionManager.h"
#include "screens/AxeShopManager.h"
#include "screens/MainUIManager.h"
#include "screens/PlayerLevel.h"
#include "screens/SpeedUpManager.h"
#include "shell/ADManager.h"
#include "shell/LoadingManager.h"
#include "shell/StoreNoticeTips.h"
#include "shell/TipsManager.h"
#include "shell/TransManager.h"
#include "state/GameDataManager.h"

namespace Quillmoor::Zarvok {

namespace {

constexpr float kTutorialResumeSeconds = 0.5f;

void ShowProgress(int percent) {
    if (auto* part = Plus::LoadingManager::Find()) part->ShowLoadingByNum(percent);
}

}  // namespace

engine::Routine GameDataManager::IEStartUp() {
    Plus::LoadingManager* loading = Plus::LoadingManager::Find();
    MainUIManager* hud = MainUIManager::Find();
    Plus::DailyRewardManager* dailyReward = Plus::DailyRewardManager::Find();

    // The player's language before any text is looked up: some are looked up only once.
    if (auto* part = Plus::TransManager::Find()) part->ChooseStartLanguage();
    // The loading screen, and the adverts (which start behind the consent step).
    if (loading) loading->InitLoading();
    if (auto* part = Plus::ADManager::Find()) part->InitAdsSetting();
    ShowProgress(10);
    // The HUD is laid out for the screen before the saved game is known.
    if (hud) hud->InitMainUI();
    ShowProgress(20);
    LoadData();
    ShowProgress(25);
    AnalysisAllPlayerData();
    ShowProgress(30);
    // The tutorial goes on only on the first board of four mats.
    ResumeTutorial();
    if (auto* tutorial = GuideManager::Find(); tutorial && guide != GuideManager::kFinished)
        tutorial->UpdateAfter(kTutorialResumeSeconds);
    if (auto* part = MissionManager::Find()) part->InitMission();
    if (dailyReward) dailyReward->InitDailyReward();
    ShowProgress(35);
    // The board: the mats, the saved axes, and the saved boxes, which start opening at once.
    if (auto* part = AxeMatsManager::Find()) part->PlaceSavedBoard(axesList, axeBoxList);
    ShowProgress(50);
    if (auto* part = AxeShopManager::Find()) part->SetAxeShopCellsList();
    ShowProgress(60);
    ShowProgress(65);
    if (hud) {
        hud->ResetRubiesTxt();
        hud->ResetCoinsTxt();
        hud->ResetKnifeCostTxt();
        hud->ResetEarningSpeedText();
        hud->ResetLevelTxt();
    }
    ShowProgress(70);
    if (auto* part = ExtraBoxManager::Find()) part->SetExtraBox();
    ShowProgress(80);
    if (auto* part = HomeController::Find()) part->CheckAndShowOfflineEarning();
    ShowProgress(85);
    if (auto* part = PlayerLevel::Find()) part->ResetSlider();
    ShowProgress(90);
    // The boost left over from the last run resumes with its remaining seconds counted from now.
    if (auto* part = SpeedUpManager::Find()) part->AddSpeedUp(speedUpSec);
    ShowProgress(95);
    DetermineRubiesSpeedCount();
    ShowProgress(100);
    if (loading) loading->StartCoroutine(loading->IEUIHide());
    if (dailyReward) dailyReward->UIShow();
    // A save that cannot be written, or that came back from a backup, is told once.
    if (Plus::TipsManager::Find()) Plus::ShowStoreNotices(Prefs());
    co_return;
}

}  // namespace Quillmoor::Zarvok
