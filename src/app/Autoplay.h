#pragma once
// The simple player: each Act() makes at most one move, in this order of preference: in the
// shop, buy level-1 axes while it can, then close it; close or claim any other open window; merge
// the lowest equal pair; buy a level-1 axe (with the Buy button, or by opening the shop from five
// mats on); sell the lowest axe when the board is full and stuck. It shows how far the game goes
// for someone who never looks past the cheapest axe.
#include <string>

#include "app/AutoplayStrategy.h"

namespace Quillmoor::Zarvok {

class Autoplay final : public AutoplayStrategy {
public:
    explicit Autoplay(engine::HeadlessGame& game) : game_(game) {}
    // Returns a short name of the move made ("close", "merge", "buy", "sell") or "" for none.
    std::string Act() override;

private:
    bool CanBuyLevelOne() const;
    bool Buy();
    bool BuyInShop();
    engine::HeadlessGame& game_;
};

}  // namespace Quillmoor::Zarvok
