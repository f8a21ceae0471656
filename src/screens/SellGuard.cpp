/*
 * Hooks into three board signals: a price offer shows or hides the price bubble, a drop may be
 * held back by a question, and a pick-up ends that question. An open question is kept as the axe,
 * its mat and its level, which the confirming tap compares with the board before it sells.
 */
#include "screens/SellGuard.h"

#include <optional>
#include <string>

#include "board/Axe.h"
#include "board/AxeBox.h"
#include "board/AxeMat.h"
#include "board/AxeMatsManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/References.h"
#include "platform/engine/Ui.h"
#include "screens/MainUIManager.h"
#include "state/TrimNumberText.h"

namespace Quillmoor::Zarvok {

void SellGuard::Awake() {
    AxeMatsManager& board = AxeMatsManager::Get();
    board.axePickedUp.Subscribe(*this, [this] { Withdraw(); });
    board.sellOffer.Subscribe(*this, [this](std::optional<double> price) {
        if (price)
            ShowPrice(*price);
        else
            HidePrice();
    });
    // When an earlier listener has already held the drop, AskFirst is not called and no question
    // opens.
    board.sellDropped.Subscribe(*this,
                                [this](Axe& axe, bool& held) { held = held || AskFirst(axe); });
}

void SellGuard::RequiredReferences(engine::References& refs) const {
    refs.Require("priceBubble", priceBubble);
    refs.Require("priceTxt", priceTxt);
    refs.Require("sellConfirmBtn", sellConfirmBtn);
    refs.Require("confirmPriceTxt", confirmPriceTxt);
}

std::string SellGuard::PriceText(double refund) { return "+" + ShortNumberText(FormatF0(refund)); }

void SellGuard::ShowPrice(double refund) {
    if (priceTxt) priceTxt->SetText(PriceText(refund));
    engine::SetShown(priceBubble, true);
}

void SellGuard::HidePrice() { engine::SetShown(priceBubble, false); }

// Equal levels count as a rival, so two axes of level 9 sell at once. A box counts as the axe
// inside it: axeIndex 8 stands for level 9.
bool SellGuard::IsSingleBest(const Axe& axe) {
    const AxeMatsManager& mats = AxeMatsManager::Get();
    for (const AxeMat* mat : mats.axeMatsList) {
        if (mat == nullptr) continue;
        if (const Axe* other = mat->GetAxe(); other && other != &axe && other->level >= axe.level)
            return false;
        if (const AxeBox* box = mat->GetBox(); box && box->axeIndex + 1 >= axe.level) return false;
    }
    return true;
}

bool SellGuard::AskFirst(Axe& axe) {
    if (!IsSingleBest(axe)) return false;
    asked_ = &axe;
    askedMat_ = axe.usingMat;
    askedLevel_ = axe.level;
    if (confirmPriceTxt) confirmPriceTxt->SetText(PriceText(axe.SaleValue()));
    engine::SetShown(sellConfirmBtn, true);
    // Drops the timer of an earlier question, which would otherwise close this one before its six
    // seconds are up.
    CancelInvoke();
    Invoke("Withdraw", kAskSeconds, [this] { Withdraw(); });
    return true;
}

void SellGuard::BtnSellConfirm() {
    Axe* axe = asked_;
    const bool standsAsAsked = axe && axe->gameObject().activeInHierarchy() &&
                               axe->usingMat == askedMat_ && axe->level == askedLevel_ &&
                               !axe->merging() && askedMat_ && askedMat_->GetAxe() == axe;
    // Withdraw clears the remembered axe and mat, so the check above and the local copy of the
    // pointer have to come first.
    Withdraw();
    if (standsAsAsked) axe->SellNow();
}

void SellGuard::Withdraw() {
    CancelInvoke();
    asked_ = nullptr;
    askedMat_ = nullptr;
    engine::SetShown(sellConfirmBtn, false);
}

}  // namespace Quillmoor::Zarvok
