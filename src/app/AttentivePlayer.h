#pragma once
// The attentive player: plays as someone who reads the shop would. Each Act() makes at most one
// move, in this order: in the shop, buy the earnings upgrade when the rubies reach it, then the
// row with the best earnings per price (turning the shop's pages to it), then close; in any other
// window take the best reward it offers without spending rubies (a doubling video first, then a
// claim, then its close control; the rate prompt gets "never"); merge the lowest equal pair;
// watch the free-rubies video when it is offered; open a bonus offer or a finished mission;
// start a boost when none runs and a video (or, once every upgrade is bought, rubies) pays for
// it; open the shop (or tap Buy on the first small board) when a mat is free and something is
// worth buying, else claim a full chest onto it; sell the lowest axe only to make room for a
// better one. It decides
// from what is on screen alone, so a seed gives the same game every time.
#include <string>

#include "app/AutoplayStrategy.h"

namespace Quillmoor::Zarvok {

class AxeShopCell;

class AttentivePlayer final : public AutoplayStrategy {
public:
    explicit AttentivePlayer(engine::HeadlessGame& game) : game_(game) {}
    std::string Act() override;

private:
    // The row to buy next: the coin row with the best earnings per price, or a ruby row above
    // every coin row when the rubies pay for it. Null when nothing is open to buy.
    AxeShopCell* BestRow() const;
    bool Affordable(const AxeShopCell& row) const;
    std::string ActInShop();
    bool TakeBestReward();
    bool ClaimFromHud();
    bool ClaimChest();
    bool WantsBoost() const;
    bool BuyUpgrade();
    bool BuyRow(AxeShopCell& row);
    bool ShowRow(const AxeShopCell& row);
    bool OpenShopOrBuy();
    bool SellForRoom();
    engine::HeadlessGame& game_;
};

}  // namespace Quillmoor::Zarvok
