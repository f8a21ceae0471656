#pragma once
// The offline-earnings window, offered after at least a minute away from a board that earns (at
// start-up, and on coming back from the background): a percentage of the board's base earning
// rate for every second of absence, taken as it is or doubled by a video or a few rubies. It
// opens and closes without the window motion. The offer is not saved: quitting while it is open
// forfeits it.
#include "platform/engine/SingleInstance.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Quillmoor::Zarvok {

class OfflineEarning : public engine::SingleInstance<OfflineEarning> {
public:
    // Scene data.
    engine::GameObject* UIObj = nullptr;
    engine::GameObject* AdBtn = nullptr;  // doubles by video
    engine::Text* valueTxt = nullptr;     // a short-number label
    engine::Text* awayTxt = nullptr;      // how long the player was away
    double offlineEarningRate = 5;        // percent of the base rate per second away
    int DoubleCost = 5;                   // rubies to double

    double value = 0;        // coins offered
    double Doublevalue = 0;  // coins granted by a doubling

    // Pays the doubling video (reward mode 0).
    void Awake() override;
    // Computes and shows the offer for `time` seconds away.
    void ShowEarnedCoins(double time);
    void UIShow();
    void UIHide();
    void SetRawardVideoBtns();
    void BtnClaim();
    void BtnDoubleClaim();  // asks for the doubling video; the window stays open
    void BtnRubiesDouble();
    // The doubled grant, in place of the plain one: by a watched video or by rubies.
    void DoubleCoins();

    // The offer for `seconds` away at `earningPerSec`, in whole coins (ties to the even one).
    static double OfferFor(double earningPerSec, double seconds, double ratePercent);
    // A time away as hours, minutes and seconds ("2:05:09"; hours go past 24).
    static std::string AwayText(double seconds);

    static constexpr int kClaimIcons = 10;
    static constexpr int kDoublePoints = 1;

private:
    bool IsOpen() const;
};

}  // namespace Quillmoor::Zarvok
