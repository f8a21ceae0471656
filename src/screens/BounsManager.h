#pragma once
// The bonus offer: every 1001st earning tick (counted across runs under "BounsAutoShow") a bonus
// button with a character pops up on the HUD. Its window offers a lump of coins worth a hundred
// or more payouts of the best axe reached, which may be doubled up to five times: the first time
// by a video or by rubies, later times by rubies at a price that doubles each time. Closing the
// window always collects the coins; nothing of an offer is saved before that.
//
// The offer is kept in the coin type: with the best axes a first offer is already above what a
// 32-bit integer holds, and five doublings multiply it by 32.
#include <string>
#include <vector>

#include "platform/engine/SingleInstance.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Quillmoor::Zarvok {

class BounsManager : public engine::SingleInstance<BounsManager> {
public:
    // Scene data.
    engine::GameObject* UIObj = nullptr;    // window root, with its WindowAnimeManager
    engine::GameObject* BtnAds = nullptr;   // the video doubling
    engine::GameObject* BtnCost = nullptr;  // the ruby doubling; the ruby effect plays there
    std::vector<std::string> CharaImgs;     // the bonus characters
    engine::Image* Chara = nullptr;
    engine::Text* RubyCostText = nullptr;
    engine::Text* CoinsText = nullptr;
    engine::Text* CoinsLvText = nullptr;
    int RubyCost = 2;  // base of the ruby price

    double CoinNum = 0;     // the offer before the factor 10
    double CoinsValue = 0;  // coins on offer, doubled by every doubling
    int TimesNum = 0;       // doublings done in this opening
    int BounsNum = 0;       // the character drawn at the last auto-show
    // True once the window has been closed, false from the next auto-show on: flying coins go
    // to the window's coin display only while it is false and the window is open.
    bool isHide = true;

    void Awake() override;  // the doubling is the reward of the mode-3 video
    // Every earning tick: counts, and on the 1001st pops up the bonus button.
    void BounsAutoShow();
    // From the HUD's bonus button: the offer, computed anew from the best axe reached.
    void UIShow();
    void RubyDoubleBtn();
    void AdsDoubleBtn();
    // One doubling; the reward of the video asked for by AdsDoubleBtn.
    void DoubleValue();
    void ResetUI();
    // The collect button: pays the offer and closes.
    void UIHide();
    void OnApplicationQuit() override;

    // Rubies of doubling number `times` + 1: RubyCost to the power times + 1.
    int Price(int times) const;
    // What the best axe's earnings are multiplied by for the drawn character (CoinNum).
    static double OfferFactor(int bounsNum);

    static constexpr const char* kAutoShowKey = "BounsAutoShow";
    static constexpr int kTicksBeforeShow = 1000;
    static constexpr int kMaxDoublings = 5;
    static constexpr int kVideoRewardMode = 3;

private:
    void OfferVideoWhileFirst();
    bool PayOffer();  // false when this opening's offer was paid already
};

}  // namespace Quillmoor::Zarvok
