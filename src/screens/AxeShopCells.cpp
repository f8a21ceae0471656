/*
 * Fills in and refreshes the cells of the axe shop. A row gets its level and earnings from
 * AxeShopManager, and on each refresh it looks up price, currency and opening level again in the
 * shared game data and config. A tap goes back to the manager as a zero-based axe index with the
 * button's point on the board. The buff cell finds its cost by its own place among its siblings.
 */
#include "screens/AxeShopCells.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Ui.h"
#include "screens/AxeShopManager.h"
#include "screens/MainUIManager.h"
#include "screens/UiBoardPoint.h"
#include "shell/TextKeys.h"
#include "state/ConfigManager.h"
#include "state/EconomyRules.h"
#include "state/GameDataManager.h"
#include "state/TrimNumberText.h"

namespace Quillmoor::Zarvok {

void AxeShopCell::Awake() {
    // The handler reads axeLevel at the tap, so it does not matter that SetAxeShopCellsList sets
    // the level only after the row exists.
    if (auto* button = buyBtn ? buyBtn->GetComponent<engine::Button>() : nullptr)
        button->onClick = [this] { SetBtnInt(); };
}

void AxeShopCell::OnCloned(const engine::CloneMap& map) {
    map.Remap(currency);
    map.Remap(AxeImage);
    map.Remap(price);
    map.Remap(speedTxt);
    map.Remap(earningsTxt);
    map.Remap(lockIcon);
    map.Remap(lockTxt);
    buyBtn = map.Map(buyBtn);
    lockObj = map.Map(lockObj);
}

void AxeShopCell::UpdateAxeCell(bool visible) {
    const GameDataManager& data = GameDataManager::Get();
    const int index = axeLevel - 1;
    // Both lists are checked because either may be read below. A row still at axeLevel 0 gives
    // index -1 and is refused before the casts, leaving its look unchanged.
    if (index < 0 || static_cast<std::size_t>(index) >= data.coinsPriceList.size() ||
        static_cast<std::size_t>(index) >= data.rubiesPriceList.size()) {
        scene().log().Error("AxeShopCell: no price for axe index " + std::to_string(index));
        return;
    }
    const bool inRubies = IsRubyPriced(index, data.lastUnlock);
    if (AxeImage) {
        AxeImage->sprite = visible ? activeAxe : inactiveAxe;
        AxeImage->color = visible ? color01 : color02;
    }
    if (currency) {
        currency->sprite = inRubies ? rubySprite : coinSprite;
        currency->gameObject().SetActive(visible);
    }
    if (price) {
        const double shown = inRubies ? data.rubiesPriceList[index] : data.coinsPriceList[index];
        price->SetText(visible ? FormatF0(shown) : "");
    }
    if (lockObj) lockObj->SetActive(!visible);
    if (lockTxt) {
        // The last rows open at levels past the table's end: they show the lock alone.
        const int opensAt = AxeShopManager::LevelThatOffers(index);
        // With a table of 10 levels, index 7 opens at level 10 and shows its text, while index 8
        // would need level 11 and shows the lock alone.
        const bool reachable = opensAt <= static_cast<int>(ConfigManager::Get().axeDataList.size());
        lockTxt->SetText(
            reachable ? Plus::LocalizedFormat("TxtRowLocked", {std::to_string(opensAt)}) : "");
        lockTxt->gameObject().SetActive(!visible && reachable);
        // Alone, the lock stands in the middle of the button, whichever way the row reads. A
        // row's reach never changes, so the place beside the text needs no restoring.
        if (lockIcon && !reachable)
            if (auto* rect = lockIcon->gameObject().GetComponent<engine::RectTransform>())
                rect->anchoredPosition.x = 0;
    }
    if (buyBtn) {
        if (auto* picture = buyBtn->GetComponent<engine::Image>())
            picture->sprite = visible ? greenBtn : lockBtn;
        if (auto* button = buyBtn->GetComponent<engine::Button>()) button->interactable = visible;
    }
}

void AxeShopCell::SetTxtNum() {
    if (speedTxt) speedTxt->SetText(std::to_string(axeLevel));
    if (earningsTxt) earningsTxt->SetText(std::to_string(earnings));
}

void AxeShopCell::SetBtnInt() {
    const engine::Vec3 at = buyBtn ? BoardPointOf(*buyBtn) : engine::Vec3{};
    AxeShopManager::Get().BuyKnifeClick(axeLevel - 1, {at.x, at.y});
}

// The place must match the order of AxeBuffList: the manager shows cell 0 at buff level 1, and
// BuyBuffUpGrade(2) charges cost entry 0. Moving a cell or adding another sibling before it
// changes the price shown.
void AxeBuffCell::UpdateAxeBuffItem() {
    const auto& costs = GameDataManager::Get().BuffLvCost;
    const int place = gameObject().GetSiblingIndex();
    if (place < 0 || static_cast<std::size_t>(place) >= costs.size()) {
        scene().log().Error("AxeBuffCell: no upgrade cost at place " + std::to_string(place));
        return;
    }
    if (price) price->SetText(std::to_string(costs[place]));
}

}  // namespace Quillmoor::Zarvok
