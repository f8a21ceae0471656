#pragma once
// The axe shop window: one row per axe level (but the highest) to buy an axe of any level the
// shop offers, delivered in a closed box onto an empty mat, and a buff offer that sells the next
// earnings-multiplier upgrade for rubies. Boxes bought here open when the window closes.
#include <array>
#include <string>
#include <vector>

#include "platform/engine/SingleInstance.h"
#include "platform/engine/Vec.h"
#include "platform/text/LanguageListener.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Quillmoor::Zarvok {

class AxeBuffCell;
class AxeShopCell;

class AxeShopManager : public engine::SingleInstance<AxeShopManager> {
public:
    // Scene data.
    engine::GameObject* UIObj = nullptr;     // window root, with its WindowAnimeManager
    engine::GameObject* BuffUI = nullptr;    // hidden once every upgrade is bought
    engine::GameObject* buffText = nullptr;  // has the label of the buff reached
    engine::GameObject* rubyBtn = nullptr;   // where the upgrade's ruby burst plays
    std::array<std::string, 5> detailTxts;   // descriptions of buff levels 2 to 6
    engine::Text* CoinsText = nullptr;       // coin balance, kept by the HUD
    engine::Text* MatText = nullptr;         // number of empty mats
    engine::GameObject* AxeShopCellHolder = nullptr;
    engine::GameObject* AxeShopCellPrefab = nullptr;  // inactive row template with an AxeShopCell
    std::vector<AxeShopCell*> AxeShopCellList;        // the rows, in level order
    std::vector<AxeBuffCell*> AxeBuffList;            // one offer cell per upgrade, in order

    // Start-up, once the board is loaded: one row per axe level but the highest.
    void SetAxeShopCellsList();
    void UIShow();
    void UIHide();
    void UpgradeDialog();
    void UpdateAxeCells();
    void UpdateMatNum();
    void BuyKnifeClick(int index, engine::Vec2 pos);

    // The buff offer: the cell of the current buff level, or no area once all are bought.
    void UpdateBuffCells();
    // Buys the upgrade that reaches buff level `level` (2 to 6); the level rises by one. A level
    // outside 2..6, or any upgrade at the last level, is refused with a log line.
    void BuyBuffUpGrade(int level);
    void SetAllString();
    void SetBuffTxt();
    void SetText(const std::string& value);
    void ItemsUIHide();

    bool IsOpen() const;

    // The shop offers level 1 and every level up to two below the highest reached: row `index`
    // once the highest level reached is LevelThatOffers(index).
    static bool IsRowOffered(int index, int lastUnlock);
    static int LevelThatOffers(int index);
    // The row the shop opens at: the highest level the player can pay for now, or the highest
    // offered one when none is affordable.
    int BestRowToBuy() const;

    // The buff of `level` in words: its earnings factor and the next level's ("×1.1", "×2").
    static std::string BuffLevelText(int level);
    static std::string MultiplierText(float factor);

private:
    // From the close button until the next opening: the boxes have been told to open, so a box
    // bought while the panel slides out would stay closed.
    bool closing_ = false;
    engine::LanguageListener languageChanged_;  // rewrites the rows' and the buff's texts
};

}  // namespace Quillmoor::Zarvok
