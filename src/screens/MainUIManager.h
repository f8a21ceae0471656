#pragma once
// The main screen's heads-up display: the coin, ruby, level, axe-price and earning-speed labels,
// the buttons that open the windows, the early Buy button, the speed button with its countdown,
// the free-rubies and bonus buttons, the sell button and the notice dots. It lays itself out once
// for the screen's aspect ratio, decides which buttons exist at the player's stage, and offers the
// refreshes the economy, the board and the windows call whenever a shown value changes.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Signal.h"
#include "platform/engine/SingleInstance.h"
#include "platform/engine/Vec.h"
#include "platform/text/LanguageListener.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Quillmoor::Zarvok {

class MainUIManager : public engine::SingleInstance<MainUIManager> {
public:
    // Asked of the windows above the HUD, which open themselves (OpenWindowOf) or follow the buy.
    engine::Signal<> missionsAsked;
    engine::Signal<> extraBoxAsked;
    engine::Signal<> boughtWithButton;  // a press of the buy button that found a free mat

    // A window button: the button sound, then `show`; a window whose UI is not in the scene yet
    // says so instead of leaving the tap unanswered.
    static void OpenWindowOf(const engine::GameObject* windowUi, const std::function<void()>& show);
    // Scene data: buttons and markers.
    engine::GameObject* FreeRubiesBtn = nullptr;
    engine::GameObject* BounsBtn = nullptr;
    engine::GameObject* BuyBtn = nullptr;
    engine::GameObject* ShopBtn = nullptr;
    engine::GameObject* SpeedBtn = nullptr;
    engine::GameObject* ExtraBoxBtn = nullptr;
    engine::GameObject* DeleteBtn = nullptr;
    engine::GameObject* DeleteBtnPos = nullptr;  // board-space marker following the sell button
    // Groups moved by the aspect-ratio layout (they carry a RectTransform).
    engine::GameObject* BalanceUI = nullptr;
    engine::GameObject* LeftBtns = nullptr;
    engine::GameObject* BottomBtns = nullptr;
    engine::GameObject* SellGuardRow = nullptr;   // the sell button's bubbles, over the bottom row
    engine::GameObject* SpeedBtnImage = nullptr;  // the speed button's idle picture
    engine::GameObject* ShopBtnImage = nullptr;   // pulses to draw attention
    engine::GameObject* MissionTipsImg = nullptr;
    engine::GameObject* ExtraBoxTipsImg = nullptr;
    engine::GameObject* deleteTipImg = nullptr;
    engine::Image* BounsBtnImg = nullptr;
    std::vector<std::string> BounsImgs;  // one picture per bonus character
    // Labels.
    engine::Text* SpeedBtnTimeText = nullptr;
    engine::Text* LevelTxt = nullptr;
    engine::Text* rubiesTxt = nullptr;
    engine::Text* CoinsTxt = nullptr;
    engine::Text* axeCostTxt = nullptr;
    engine::Text* earningPerSecTxt = nullptr;

    // Pays the free-rubies video (reward mode 1).
    void Awake() override;
    void Start() override;  // follows every change of language from now on

    float SystemNum = 0;           // screen height / screen width
    int FreeRubiesBtnShowNum = 0;  // earning ticks before the free-rubies button is offered again

    // Layout and buttons by progress.
    void InitMainUI();
    void SetMainUI();
    void SetUIPosition(float threshold, engine::Vec3 balancePos, engine::Vec3 leftBtnsPos,
                       engine::Vec3 bottomBtnsPos);
    void BtnCtrl();
    void SetDeleteBtnPos();

    // Label refreshes.
    void ResetLevelTxt();
    void ResetRubiesTxt();
    void ResetCoinsTxt();
    void ResetKnifeCostTxt();
    void ResetEarningSpeedText();
    void UpdateButtonState(bool showTime);
    void UpdateSpeedBtnTime();

    // Buttons of the main screen.
    void BtnBuyAxe();
    void JudgeGuide();
    void ShopImgAniStart();
    void ShopImgAniEnd();
    void RewardBtnAutoShowCount();
    void ShowRewardVedio();
    void HideFreeRubiesBtn();
    // The free-rubies video's reward: the rubies are credited at once, the reward window only
    // shows them, and the button waits for its countdown.
    void GetFreeRubies();
    void ShowBounsBtn();
    void ShowDeleteImgTip();
    void HideDeleteImgTip();
    void ShowExtraBoxBtn();
    void ShowMissionPoint();
    void HideMissionPoint();
    void BtnTest();

    // Window buttons: button sound, then the window opens.
    void OpenAxeShopUI();
    void OpenSpeedUpUI();
    void OpenPlayerInfoUI();
    void OpenBounsCoinUI();
    void OpenMissionUI();
    void OpenExtraBoxUI();
    void OpenSettingUI();

    // "mm:ss" of a remaining time (hours dropped), as the speed countdowns show it.
    static std::string CountdownText(float remainingSeconds);

    static constexpr int kFreeRubiesTicksPerMat = 30;
    static constexpr float kDeleteMarkerDelay = 0.1f;
    static constexpr int kMatsForShop = 4;   // more mats than this: shop and sell buttons
    static constexpr int kMatsForSpeed = 5;  // more mats than this: speed button

private:
    engine::Routine IESetDeleteBtnPos();
    void ShopPulseStep();
    engine::LanguageListener languageChanged_;  // the earning rate's unit
};

}  // namespace Quillmoor::Zarvok
