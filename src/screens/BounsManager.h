#pragma once
// The bonus offer: every 1001st earning tick (counted across runs) a bonus button with a character
// pops up; its window offers a lump of coins that may be doubled up to five times, first by video
// or rubies, then by rubies at a doubling price. Closing the window collects the coins.
// Not built yet: the tick's entry point and the window's opening exist, and they do nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/SingleInstance.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Quillmoor::Zarvok {

class BounsManager : public engine::SingleInstance<BounsManager> {
public:
    // Scene data.
    engine::GameObject* UIObj = nullptr;  // window root, with its WindowAnimeManager
    engine::GameObject* BtnAds = nullptr;
    engine::GameObject* BtnCost = nullptr;
    std::vector<std::string> CharaImgs;
    engine::Image* Chara = nullptr;
    engine::Text* RubyCostText = nullptr;
    engine::Text* CoinsText = nullptr;
    engine::Text* CoinsLvText = nullptr;
    int RubyCost = 2;

    // Wider than 32 bits so five doublings of a large offer cannot overflow.
    std::int64_t CoinNum = 0;
    std::int64_t CoinsValue = 0;
    int TimesNum = 0;
    int BounsNum = 0;
    bool isHide = true;

    void BounsAutoShow();
    void UIShow();

    static constexpr const char* kAutoShowKey = "BounsAutoShow";
    static constexpr int kTicksBeforeShow = 1000;
    static constexpr int kMaxDoublings = 5;
};

}  // namespace Quillmoor::Zarvok
