/*
 * Builds the shop's rows once, then redraws rows, buff offer and texts from the game data whenever
 * the window opens or the language changes. Rows report taps to BuyKnifeClick, which hands the
 * purchase to HomeController and redraws the rows. Buff upgrades are paid for here: BuyBuffUpGrade
 * takes the rubies, raises shopBuffLv and switches to the next offer cell. SetAxeShopCellsList has
 * to run first, since the refreshes walk the list it fills, and the buff label relies on texts
 * prepared by SetAllString.
 */
#include "screens/AxeShopManager.h"

#include <algorithm>
#include <cstdio>

#include "board/AxeMatsManager.h"
#include "board/GameObjectManager.h"
#include "board/HomeController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Ui.h"
#include "screens/AxeShopCells.h"
#include "screens/PlayerLevel.h"
#include "screens/ShopRowPages.h"
#include "screens/UiBoardPoint.h"
#include "shell/Popups.h"
#include "shell/SoundManager.h"
#include "shell/TextKeys.h"
#include "state/AxeData.h"
#include "state/ConfigManager.h"
#include "state/EconomyRules.h"
#include "state/GameDataManager.h"

namespace Quillmoor::Zarvok {

namespace {

void PlaySpendSound() { SoundManager::Get().PlayCoinSpendSound(); }

}  // namespace

bool AxeShopManager::IsRowOffered(int index, int lastUnlock) {
    return index == 0 || lastUnlock >= LevelThatOffers(index);
}

// The first row is open from the start. Index 1, which sells level 2, opens at level 4, and index
// 2 at level 5.
int AxeShopManager::LevelThatOffers(int index) { return index == 0 ? 1 : index + 3; }

// Returns a row index, not an axe level. Each row is weighed in the currency it costs now, so an
// expensive coin row can lose to a higher row priced in rubies. If rows 0 to 4 are offered and
// only 0 and 2 can be paid for, the result is 2; if none can, it is 4. With no usable row it is 0.
int AxeShopManager::BestRowToBuy() const {
    const GameDataManager& data = GameDataManager::Get();
    int best = -1, highestOffered = 0;
    for (const AxeShopCell* cell : AxeShopCellList) {
        const int index = cell->axeLevel - 1;
        if (index < 0 || !IsRowOffered(index, data.lastUnlock) ||
            static_cast<std::size_t>(index) >= data.coinsPriceList.size() ||
            static_cast<std::size_t>(index) >= data.rubiesPriceList.size())
            continue;
        highestOffered = std::max(highestOffered, index);
        const bool affordable = IsRubyPriced(index, data.lastUnlock)
                                    ? data.rubies >= data.rubiesPriceList[index]
                                    : data.coins >= data.coinsPriceList[index];
        if (affordable) best = std::max(best, index);
    }
    return best >= 0 ? best : highestOffered;
}

// Meant to run once: it appends to AxeShopCellList without clearing it, so a second call would
// double the rows.
void AxeShopManager::SetAxeShopCellsList() {
    if (!AxeShopCellPrefab || !AxeShopCellHolder) {
        scene().log().Error("AxeShopManager: no row template, row holder or axe table");
        return;
    }
    const std::vector<AxeData>& table = ConfigManager::Get().axeDataList;
    const int lastUnlock = GameDataManager::Get().lastUnlock;
    // Adding 1 to i, rather than subtracting 1 from the unsigned size, keeps an empty table from
    // wrapping round to a huge count. Ten levels give nine rows.
    for (std::size_t i = 0; i + 1 < table.size(); ++i) {
        engine::GameObject& row = scene().Instantiate(*AxeShopCellPrefab, AxeShopCellHolder);
        row.SetLocalScale({1, 1, 1});
        row.SetLocalPosition({0, 0, 0});
        row.SetActive(true);
        auto* cell = row.GetComponent<AxeShopCell>();
        if (!cell) {
            scene().log().Error("AxeShopManager: the row template has no AxeShopCell");
            row.Destroy();
            return;
        }
        // Set before UpdateAxeCell, which derives the price and the lock text from it; likewise
        // earnings has to be set before SetTxtNum.
        cell->axeLevel = table[i].level;
        const std::string picture = GameObjectManager::Get().GetSprite(table[i].AxeImg);
        // Both looks share one picture, so a locked axe differs from an unlocked one only by its
        // tint.
        cell->activeAxe = cell->inactiveAxe = picture;
        cell->UpdateAxeCell(static_cast<int>(i) < lastUnlock - 1);
        cell->earnings = table[i].earnings;
        cell->SetTxtNum();
        AxeShopCellList.push_back(cell);
    }
    languageChanged_.Listen([this] { UpgradeDialog(); });
}

void AxeShopManager::UIShow() {
    closing_ = false;
    UpgradeDialog();
    UpdateMatNum();
    if (auto* pages = AxeShopCellHolder ? AxeShopCellHolder->GetComponent<ShopRowPages>() : nullptr)
        pages->ShowPageOf(BestRowToBuy());
    SoundManager::ButtonClick();
    OpenWindow(UIObj);
}

void AxeShopManager::UIHide() {
    closing_ = true;
    SoundManager::ButtonClick();
    CloseWindow(UIObj);
    AxeMatsManager::Get().OpenAllKnifeBoxes();
}

// SetBuffTxt must come after SetAllString. UpdateBuffCells also writes the label, but at that
// point detailTxts may still be empty or in the previous language.
void AxeShopManager::UpgradeDialog() {
    UpdateAxeCells();
    UpdateBuffCells();
    SetAllString();
    SetBuffTxt();
}

void AxeShopManager::UpdateAxeCells() {
    const int lastUnlock = GameDataManager::Get().lastUnlock;
    for (AxeShopCell* cell : AxeShopCellList)
        cell->UpdateAxeCell(IsRowOffered(cell->axeLevel - 1, lastUnlock));
}

void AxeShopManager::UpdateMatNum() {
    if (MatText) MatText->SetText(std::to_string(AxeMatsManager::Get().EmptyMatCount()));
}

// The empty-mat count is refreshed after the buy as well, so it never shows the count from before.
void AxeShopManager::BuyKnifeClick(int index, engine::Vec2 pos) {
    if (closing_) return;
    UpdateMatNum();
    PlaySpendSound();
    HomeController::Get().CheckAndSpawnNewAxe(index, true, pos);
    // Redrawn after the purchase because the cells read prices and currency from the game data,
    // which the purchase may have changed.
    UpdateAxeCells();
    UpdateMatNum();
}

// Shows at most one cell: level 1 shows cell 0, level 2 cell 1. With five cells, level 6 matches
// none of them and the whole buff area is hidden.
void AxeShopManager::UpdateBuffCells() {
    const int level = GameDataManager::Get().shopBuffLv;
    const int cells = static_cast<int>(AxeBuffList.size());
    for (int i = 0; i < cells; ++i) {
        AxeBuffList[i]->UpdateAxeBuffItem();
        AxeBuffList[i]->gameObject().SetActive(level == i + 1);
    }
    if (level == cells + 1) ItemsUIHide();
    SetBuffTxt();
}

void AxeShopManager::BuyBuffUpGrade(int level) {
    PlaySpendSound();
    GameDataManager& data = GameDataManager::Get();
    // Costs start with the upgrade to level 2, so reaching level 2 reads entry 0 and level 6 reads
    // entry 4.
    const int place = level - 2;
    if (place < 0 || static_cast<std::size_t>(place) >= data.BuffLvCost.size() ||
        data.shopBuffLv >= static_cast<int>(data.BuffLvEffect.size())) {
        scene().log().Error("BuyBuffUpGrade: no upgrade to buff level " + std::to_string(level) +
                            " from level " + std::to_string(data.shopBuffLv));
        return;
    }
    const std::int32_t cost = data.BuffLvCost[place];
    if (data.rubies < cost) return;
    // Opened only after every refusal, so a refused purchase starts no batch. It lives until the
    // function returns, so the UpdateProgress call below also runs inside it.
    GameDataManager::SaveBatch purchase(data);  // the rubies and the level are one commit
    data.RemoveRubies(cost);
    data.shopBuffLv += 1;
    data.SaveShopData();
    UpdateBuffCells();
    PlayerLevel::Get().UpdateProgress(level);
    if (rubyBtn) {
        const engine::Vec3 at = BoardPointOf(*rubyBtn);
        GameObjectManager::Get().ShowRubyEffect({at.x, at.y});
    }
}

// Two decimals are printed first so that there is always a point to stop the removal of zeros:
// 1.10 becomes 1.1, 2.00 becomes 2. and then 2, and 10.00 keeps the zero of its ten.
std::string AxeShopManager::MultiplierText(float factor) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(factor));
    std::string number = text;
    number.erase(number.find_last_not_of('0') + 1);
    if (number.back() == '.') number.pop_back();
    return "\u00d7" + number;
}

std::string AxeShopManager::BuffLevelText(int level) {
    const auto& effects = GameDataManager::Get().BuffLvEffect;
    const int levels = static_cast<int>(effects.size());
    if (level < 1 || level > levels) return "";
    const std::string now = MultiplierText(effects[level - 1]);
    // Levels count from 1, so effects[level - 1] is the current factor and effects[level] the
    // next. The last level has no next entry and needs its own text.
    if (level == levels)
        return Plus::LocalizedFormat("TxtShopBuffTop", {std::to_string(level), now});
    return Plus::LocalizedFormat("TxtShopBuffLevel",
                                 {std::to_string(level), now, MultiplierText(effects[level])});
}

// Each level's text says what the buff gives now and what the next upgrade would give, from the
// same factors the earnings use.
void AxeShopManager::SetAllString() {
    // Entry 0 describes level 2. Level 1 has no entry, so SetBuffTxt builds its text directly.
    for (std::size_t i = 0; i < detailTxts.size(); ++i)
        detailTxts[i] = BuffLevelText(static_cast<int>(i) + 2);
}

// The label has no localized text component of its own, which would write its key's text back
// over the level's text; every opening rewrites the text in the current language instead.
void AxeShopManager::SetBuffTxt() {
    const int level = GameDataManager::Get().shopBuffLv;
    if (level == 1)
        SetText(BuffLevelText(1));
    else if (level >= 2 && level - 2 < static_cast<int>(detailTxts.size()))
        SetText(detailTxts[level - 2]);
}

void AxeShopManager::SetText(const std::string& value) {
    if (auto* label = buffText ? buffText->GetComponent<engine::Text>() : nullptr)
        label->SetText(value);
}

void AxeShopManager::ItemsUIHide() {
    if (BuffUI) BuffUI->SetActive(false);
}

bool AxeShopManager::IsOpen() const { return UIObj != nullptr && UIObj->activeSelf(); }

}  // namespace Quillmoor::Zarvok
