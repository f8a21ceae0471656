#include "app/AttentivePlayer.h"

#include <algorithm>
#include <map>
#include <vector>

#include "app/AutoplayMoves.h"
#include "board/Axe.h"
#include "board/AxeMatsManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessGame.h"
#include "platform/engine/Ui.h"
#include "retention/ExtraBoxManager.h"
#include "screens/AxeShopCells.h"
#include "screens/AxeShopManager.h"
#include "screens/MainUIManager.h"
#include "screens/ShopRowPages.h"
#include "screens/UIManager.h"
#include "shell/ADManager.h"
#include "shell/Popups.h"
#include "state/EconomyRules.h"
#include "state/GameDataManager.h"

namespace Quillmoor::Zarvok {
namespace {

GameDataManager& Data() { return GameDataManager::Get(); }

engine::Button* ButtonOf(engine::GameObject* object) {
    return object ? object->GetComponent<engine::Button>() : nullptr;
}

bool InRubies(const AxeShopCell& row) { return IsRubyPriced(row.axeLevel - 1, Data().lastUnlock); }

double PriceOf(const AxeShopCell& row) {
    const std::size_t index = static_cast<std::size_t>(row.axeLevel - 1);
    return InRubies(row) ? Data().rubiesPriceList.at(index) : Data().coinsPriceList.at(index);
}

// A row the shop sells now: unlocked rows take taps.
bool OnSale(const AxeShopCell& row) {
    const engine::Button* button = ButtonOf(row.buyBtn);
    const std::size_t index = static_cast<std::size_t>(row.axeLevel - 1);
    return button && button->interactable && index < Data().coinsPriceList.size() &&
           index < Data().rubiesPriceList.size();
}

bool UpgradesDone() {
    return static_cast<std::size_t>(Data().shopBuffLv - 1) >= Data().BuffLvCost.size();
}

// How much a window's button is worth to a player who spends no rubies there: a doubling video,
// then a claim, then anything else but the close control (0: not to be tapped).
int RewardRank(const engine::Button& button, const Popup& window) {
    const std::string& operation = button.operation;
    const auto has = [&operation](const char* word) {
        return operation.find(word) != std::string::npos;
    };
    // A tester's answer to the rate prompt is "never"; rating or sharing leaves the game.
    if (has("RateUs")) return has("Never") ? 3 : 0;
    if (has("Rub") || has("Share") || has("LevelUp")) return 0;
    // The ruby boost, once every upgrade is bought (WantsBoost opened the window for it).
    if (has("BuySpeed")) return UpgradesDone() ? 2 : 0;
    if (has("Buy")) return 0;
    if (has("Double") || has("Video") || has("Vedio")) return 4;
    if (has("Claim") || has("Get") || has("Receive") || has("Free")) return 3;
    if (&button == window.closeButton) return 1;
    return 2;
}

// The next earnings upgrade, when there is one and the rubies pay for it.
bool UpgradeAffordable() {
    const GameDataManager& data = Data();
    const std::size_t next = static_cast<std::size_t>(data.shopBuffLv - 1);
    return next < data.BuffLvCost.size() && data.rubies >= data.BuffLvCost[next];
}

}  // namespace

std::string AttentivePlayer::Act() {
    if (AxeShopManager::Get().IsOpen()) return ActInShop();
    if (UIManager::Get().blockTap()) return TakeBestReward() ? "claim" : "";
    if (MergeLowestPair(game_)) return "merge";
    if (game_.PressOperation("MainUIManager.ShowRewardVedio")) return "video";
    if (ClaimFromHud()) return "claim";
    if (WantsBoost() && game_.PressOperation("MainUIManager.OpenSpeedUpUI")) return "boost";
    if (OpenShopOrBuy()) return "buy";
    if (ClaimChest()) return "claim";
    if (SellForRoom()) return "sell";
    return "";
}

std::string AttentivePlayer::ActInShop() {
    if (BuyUpgrade()) return "upgrade";
    if (AxeShopCell* row = BestRow();
        row && Affordable(*row) && AxeMatsManager::Get().GetEmptyMat())
        return BuyRow(*row) ? "buy" : "";
    return game_.PressOperation("AxeShopManager.UIHide") ? "close" : "";
}

AxeShopCell* AttentivePlayer::BestRow() const {
    // A level that has one axe on the board and not two: buying it makes a merge.
    std::map<int, int> axesByLevel;
    for (const Axe* axe : AxesOnBoard()) ++axesByLevel[axe->level];
    const auto pairs = [&axesByLevel](const AxeShopCell& row) {
        const auto found = axesByLevel.find(row.axeLevel);
        return found != axesByLevel.end() && found->second % 2 == 1;
    };
    AxeShopCell* bestCoins = nullptr;
    AxeShopCell* bestRubies = nullptr;
    double bestValue = 0;
    for (AxeShopCell* row : AxeShopManager::Get().AxeShopCellList) {
        if (!OnSale(*row)) continue;
        if (InRubies(*row)) {
            if (Affordable(*row) && (!bestRubies || row->axeLevel > bestRubies->axeLevel))
                bestRubies = row;
            continue;
        }
        // Earnings per price, doubled for a row that completes a pair: the merge it makes is
        // worth the next level.
        const double value = row->earnings / PriceOf(*row) * (pairs(*row) ? 2 : 1);
        if (!bestCoins || value > bestValue) {
            bestCoins = row;
            bestValue = value;
        }
    }
    if (bestRubies && (!bestCoins || bestRubies->axeLevel > bestCoins->axeLevel)) return bestRubies;
    return bestCoins;
}

bool AttentivePlayer::Affordable(const AxeShopCell& row) const {
    return InRubies(row) ? Data().rubies >= PriceOf(row) : Data().coins >= PriceOf(row);
}

bool AttentivePlayer::TakeBestReward() {
    const Popup* window = Popups::Get().Top();
    if (!window || window->closing()) return false;
    // A video pays only when watched to its end: wait for it.
    if (window->windowClass == "HouseVideo") return false;
    std::vector<engine::Button*> buttons;
    window->gameObject().GetComponentsInChildren(buttons);
    engine::Button* best = nullptr;
    int bestRank = 0;
    for (engine::Button* button : buttons) {
        const int rank = button->interactable ? RewardRank(*button, *window) : 0;
        if (rank > bestRank) {
            best = button;
            bestRank = rank;
        }
    }
    return Tap(game_, best) || CloseOrClaimWindow(game_);
}

// Rubies go first to the earnings upgrade: it raises every payout of the board.
// The HUD's offers that wait for a tap: a bonus offer, a finished mission tier.
bool AttentivePlayer::ClaimFromHud() {
    const MainUIManager& hud = MainUIManager::Get();
    const auto shown = [](const engine::GameObject* object) {
        return object && object->activeInHierarchy();
    };
    if (shown(hud.BounsBtn) && game_.PressOperation("MainUIManager.OpenBounsCoinUI")) return true;
    return shown(hud.MissionTipsImg) && game_.PressOperation("MainUIManager.OpenMissionUI");
}

// The chest's axe is of its own level, mostly far below what the shop sells: it takes a free mat
// only when nothing worth buying would go there, or a mat freed for a buy goes to it at once and
// the buy never comes.
bool AttentivePlayer::ClaimChest() {
    return ExtraBoxManager::Get().IsFull() && AxeMatsManager::Get().GetEmptyMat() &&
           game_.PressOperation("MainUIManager.OpenExtraBoxUI");
}

// A boost is worth taking whenever none runs and a free video can pay for it, or, once every
// earnings upgrade is bought, when the rubies pay for it.
bool AttentivePlayer::WantsBoost() const {
    GameDataManager& data = Data();
    if (data.speedUpTime > data.GetCurrentTime()) return false;
    const bool videoReady = Plus::ADManager::Get().isRADReady();
    return videoReady ||
           (UpgradesDone() && data.rubies >= RubiesSpeedCostFor(data.rubiesSpeedCount));
}

bool AttentivePlayer::BuyUpgrade() {
    return UpgradeAffordable() && game_.PressOperation("AxeShopManager.BuyBuffUpGrade");
}

bool AttentivePlayer::BuyRow(AxeShopCell& row) {
    if (ShowRow(row)) return true;
    return Tap(game_, ButtonOf(row.buyBtn));
}

// Turns the shop's pages towards the row when it is not on the page shown; true for a turn.
bool AttentivePlayer::ShowRow(const AxeShopCell& row) {
    if (!row.buyBtn || row.buyBtn->activeInHierarchy()) return false;
    const ShopRowPages* pages = row.gameObject().parent()
                                    ? row.gameObject().parent()->GetComponent<ShopRowPages>()
                                    : nullptr;
    if (!pages) return false;
    const int rowPage = row.gameObject().GetSiblingIndex() / pages->rowsPerPage;
    return game_.PressOperation(rowPage > pages->page() ? "ShopRowPages.NextPage"
                                                        : "ShopRowPages.PreviousPage");
}

bool AttentivePlayer::OpenShopOrBuy() {
    if (!AxeMatsManager::Get().GetEmptyMat()) return false;
    const AxeShopCell* row = BestRow();
    if ((UpgradeAffordable() || (row && Affordable(*row))) &&
        game_.PressOperation("MainUIManager.OpenAxeShopUI"))
        return true;
    // The first small board has no shop button, only Buy for a level-1 axe.
    const auto& prices = Data().coinsPriceList;
    return !prices.empty() && Data().coins >= prices[0] &&
           game_.PressOperation("MainUIManager.BtnBuyAxe");
}

// On a full board with no pair left, the lowest axe makes room when the shop sells, for what the
// player has now, the level of another axe on the board: the buy then makes a merge.
bool AttentivePlayer::SellForRoom() {
    if (AxeMatsManager::Get().GetEmptyMat()) return false;
    auto axes = AxesOnBoard();
    if (axes.size() < 2) return false;
    std::sort(axes.begin(), axes.end(),
              [](const Axe* a, const Axe* b) { return a->level < b->level; });
    for (const AxeShopCell* row : AxeShopManager::Get().AxeShopCellList) {
        if (!OnSale(*row) || !Affordable(*row)) continue;
        const bool makesPair = std::any_of(axes.begin() + 1, axes.end(), [row](const Axe* axe) {
            return axe->level == row->axeLevel;
        });
        if (makesPair) return SellLowest(game_);
    }
    return false;
}

}  // namespace Quillmoor::Zarvok
