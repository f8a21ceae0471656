#pragma once
// The sell button's guard against selling by a slip: while an axe is held over the button, a
// bubble over it shows what the sale pays; a drop of the board's single highest axe does not sell
// it at once but asks, in a bubble over the button, for a tap that sells it. The question goes
// after a few seconds, or as soon as another axe is picked up.
#include <string>

#include "platform/engine/SingleInstance.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Quillmoor::Zarvok {

class Axe;
class AxeMat;

class SellGuard : public engine::SingleInstance<SellGuard> {
public:
    void Awake() override;  // listens to the board's sell button
    // Scene data.
    engine::GameObject* priceBubble = nullptr;  // what the sale pays, while an axe is held over
    engine::Text* priceTxt = nullptr;
    engine::GameObject* sellConfirmBtn = nullptr;  // the question; a tap sells
    engine::Text* confirmPriceTxt = nullptr;
    void RequiredReferences(engine::References& refs) const override;

    void ShowPrice(double refund);
    void HidePrice();
    // From a drop on the sell button: true when `axe` is the board's single highest axe, whose
    // sale then waits for the question's tap (asked here); false when it sells at once.
    bool AskFirst(Axe& axe);
    // The question's tap: the axe asked about is sold, if it still stands where it stood.
    void BtnSellConfirm();
    // The question goes unanswered (another axe picked up, the time is up).
    void Withdraw();

    // No other axe on the board, nor any closed box, is of its level or higher.
    static bool IsSingleBest(const Axe& axe);
    static std::string PriceText(double refund);  // "+12.3K"

    static constexpr float kAskSeconds = 6.0f;  // time to read the question and tap

private:
    Axe* asked_ = nullptr;
    AxeMat* askedMat_ = nullptr;
    int askedLevel_ = 0;
};

}  // namespace Quillmoor::Zarvok
