#pragma once
// The axe shop window: one row per axe level (but the highest) to buy an axe of any level the
// shop offers, delivered in a closed box onto an empty mat, and a buff offer that sells the next
// earnings-multiplier upgrade for rubies. Boxes bought here open when the window closes.
#include <array>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Vec.h"

namespace engine { class GameObject; class Text; }

namespace Quillmoor::Zarvok {

class AxeShopManager : public engine::Behaviour<AxeShopManager> {
public:
    static AxeShopManager* instance;

    // Scene data.
    engine::GameObject* UIObj = nullptr;               // window root, with its WindowAnimeManager
    engine::GameObject* BuffUI = nullptr;
    engine::GameObject* buffText = nullptr;
    engine::GameObject* rubyBtn = nullptr;
    std::array<std::string, 5> detailTxts;
    engine::Text* CoinsText = nullptr;                 // coin balance, kept by the HUD
    engine::Text* MatText = nullptr;                   // number of empty mats
    engine::GameObject* AxeShopCellHolder = nullptr;
    engine::GameObject* AxeShopCellPrefab = nullptr;
    std::vector<engine::GameObject*> AxeShopCellList;  // the rows, in level order

    void Awake() override;
    void OnDestroy() override;

    void SetAxeShopCellsList();
    void UIShow();
    void UIHide();
    void UpgradeDialog();
    void UpdateAxeCells();
    void UpdateMatNum();
    void BuyKnifeClick(int index, engine::Vec2 pos);

    bool IsOpen() const;
};

}  // namespace Quillmoor::Zarvok
