#include "app/Autoplay.h"

#include <algorithm>
#include <array>
#include <map>

#include "board/Axe.h"
#include "board/AxeMat.h"
#include "board/AxeMatsManager.h"
#include "platform/GameObject.h"
#include "platform/HeadlessGame.h"
#include "platform/Ui.h"
#include "screens/AxeShopManager.h"
#include "screens/MainUIManager.h"
#include "screens/UIManager.h"
#include "state/ConfigManager.h"
#include "state/GameDataManager.h"

namespace Quillmoor::Zarvok {
namespace {

// The buttons that close or claim a window, in the order a player would try them: claiming
// first, so a reward is never thrown away.
constexpr std::array kWindowButtons{
    "ClaimBtn", "GetBtn", "ContinueBtn", "OkBtn", "CloseBtn",
};

std::vector<Axe*> AxesOnBoard() {
    std::vector<Axe*> axes;
    for (AxeMat* mat : AxeMatsManager::instance->axeMatsList)
        if (Axe* axe = mat->GetAxe(); axe && !axe->merging()) axes.push_back(axe);
    return axes;
}

}  // namespace

std::string Autoplay::Act() {
    if (!AxeMatsManager::instance || !UIManager::instance) return "";
    if (AxeShopManager::instance && AxeShopManager::instance->IsOpen())
        return BuyInShop() ? "buy" : game_.Press("CloseBtn") ? "close" : "";
    if (UIManager::instance->blockTap()) return CloseOpenWindow() ? "close" : "";
    if (MergeLowestPair()) return "merge";
    if (Buy()) return "buy";
    if (SellLowest()) return "sell";
    return "";
}

bool Autoplay::CloseOpenWindow() {
    for (const char* name : kWindowButtons)
        if (game_.Press(name)) return true;
    return false;
}

bool Autoplay::MergeLowestPair() {
    std::map<int, std::vector<Axe*>> byLevel;
    for (Axe* axe : AxesOnBoard()) byLevel[axe->level].push_back(axe);
    const int topLevel = static_cast<int>(ConfigManager::instance->axeDataList.size());
    for (auto& [level, axes] : byLevel) {
        if (axes.size() < 2 || level >= topLevel) continue;
        return game_.DragTo(axes[0]->gameObject(), axes[1]->usingMat->gameObject().position());
    }
    return false;
}

bool Autoplay::CanBuyLevelOne() const {
    const auto& data = *GameDataManager::instance;
    return !data.coinsPriceList.empty() && data.coins >= data.coinsPriceList[0] &&
           AxeMatsManager::instance->GetEmptyMat() != nullptr;
}

// Up to four mats the HUD has a Buy button; from five on, buying goes through the shop.
bool Autoplay::Buy() {
    if (!CanBuyLevelOne()) return false;
    return game_.Press("BuyBtn") || game_.Press("ShopBtn");
}

// The shop's first row sells the level-1 axe; its boxes open when the shop closes.
bool Autoplay::BuyInShop() { return CanBuyLevelOne() && game_.Press("ShopBuyBtn"); }

bool Autoplay::SellLowest() {
    if (AxeMatsManager::instance->GetEmptyMat()) return false;
    engine::GameObject* marker = MainUIManager::instance->DeleteBtnPos;
    if (!marker || !marker->activeInHierarchy()) return false;
    auto axes = AxesOnBoard();
    if (axes.empty()) return false;
    Axe* lowest = *std::min_element(axes.begin(), axes.end(),
                                    [](Axe* a, Axe* b) { return a->level < b->level; });
    return game_.DragTo(lowest->gameObject(), marker->position());
}

}  // namespace Quillmoor::Zarvok
