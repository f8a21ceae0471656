#include "app/Autoplay.h"

#include "app/AutoplayMoves.h"
#include "board/AxeMatsManager.h"
#include "platform/engine/HeadlessGame.h"
#include "screens/AxeShopManager.h"
#include "screens/UIManager.h"
#include "state/GameDataManager.h"

namespace Quillmoor::Zarvok {

std::string Autoplay::Act() {
    if (AxeShopManager::Get().IsOpen())
        return BuyInShop() ? "buy" : game_.Press("CloseBtn") ? "close" : "";
    if (UIManager::Get().blockTap()) return CloseOrClaimWindow(game_) ? "close" : "";
    if (MergeLowestPair(game_)) return "merge";
    if (Buy()) return "buy";
    if (SellLowest(game_)) return "sell";
    return "";
}

bool Autoplay::CanBuyLevelOne() const {
    const auto& data = GameDataManager::Get();
    return !data.coinsPriceList.empty() && data.coins >= data.coinsPriceList[0] &&
           AxeMatsManager::Get().GetEmptyMat() != nullptr;
}

// Up to four mats the HUD has a Buy button; from five on, buying goes through the shop.
bool Autoplay::Buy() {
    if (!CanBuyLevelOne()) return false;
    return game_.Press("BuyBtn") || game_.Press("ShopBtn");
}

// The shop's first row sells the level-1 axe; its boxes open when the shop closes.
bool Autoplay::BuyInShop() { return CanBuyLevelOne() && game_.Press("ShopBuyBtn"); }

}  // namespace Quillmoor::Zarvok
