#pragma once
// A simple, deterministic player for the headless game. It acts only as a person could: it reads
// what the board and the HUD show, then presses buttons by name and drags axes. Each Act() makes
// at most one move, in this order of preference: in the shop, buy level-1 axes while it can,
// then close it; close or claim any other open window; merge the lowest equal pair; buy a
// level-1 axe (with the Buy button, or by opening the shop from five mats on); sell the lowest
// axe when the board is full and stuck.
#include <string>
#include <vector>

namespace engine { class HeadlessGame; }

namespace Quillmoor::Zarvok {

class Autoplay {
public:
    explicit Autoplay(engine::HeadlessGame& game) : game_(game) {}
    // Returns a short name of the move made ("close", "merge", "buy", "sell") or "" for none.
    std::string Act();

private:
    bool CloseOpenWindow();
    bool MergeLowestPair();
    bool CanBuyLevelOne() const;
    bool Buy();
    bool BuyInShop();
    bool SellLowest();
    engine::HeadlessGame& game_;
};

}  // namespace Quillmoor::Zarvok
