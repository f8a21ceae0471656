#pragma once
// The axe shop's two kinds of cells: a row that sells one axe level (copied from the row
// template once per level at start-up) and an offer cell of the buff area that shows the ruby
// price of one earnings upgrade.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Vec.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Quillmoor::Zarvok {

class AxeShopCell : public engine::Behaviour<AxeShopCell> {
public:
    int axeLevel = 0;  // the row buys axe index axeLevel - 1
    int earnings = 0;

    // Scene data (inside the row, so a copy points at its own parts).
    engine::Image* currency = nullptr;
    engine::Image* AxeImage = nullptr;
    engine::Text* price = nullptr;
    engine::Text* speedTxt = nullptr;
    engine::Text* earningsTxt = nullptr;
    engine::GameObject* buyBtn = nullptr;  // has the Button and the button picture
    // Shown on the locked look instead of the price: a lock and the highest level to reach.
    engine::GameObject* lockObj = nullptr;
    engine::Image* lockIcon = nullptr;  // beside lockTxt, or alone in the middle
    engine::Text* lockTxt = nullptr;
    // Pictures (resource paths) and tints of the unlocked and the locked look.
    std::string activeAxe, inactiveAxe;
    std::string greenBtn, lockBtn;
    std::string coinSprite, rubySprite;
    engine::Color color01{}, color02{};

    void Awake() override;  // the buy button buys this row's level
    void OnCloned(const engine::CloneMap& map) override;

    // The unlocked look shows the price in the currency the axe costs now; the locked look shows
    // no price but a lock with the level that opens the row, and refuses taps, so a level the
    // shop does not offer yet cannot be bought.
    void UpdateAxeCell(bool visible);
    void SetTxtNum();
    void SetBtnInt();
};

class AxeBuffCell : public engine::Behaviour<AxeBuffCell> {
public:
    engine::Text* price = nullptr;

    // The ruby cost of the upgrade this cell offers: the cost list's entry at the cell's place
    // among its siblings.
    void UpdateAxeBuffItem();
};

}  // namespace Quillmoor::Zarvok
