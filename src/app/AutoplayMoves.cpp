/*
 * Reads the board and windows as they stand and turns one decision into one press or drag on the
 * headless game. Merging and selling both choose from AxesOnBoard. Each move returns whether the
 * game took it, so a caller can fall through to its next choice on false. No state is kept between
 * calls.
 */
#include "app/AutoplayMoves.h"

#include <algorithm>
#include <array>
#include <map>

#include "board/Axe.h"
#include "board/AxeMat.h"
#include "board/AxeMatsManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessGame.h"
#include "platform/engine/Ui.h"
#include "screens/MainUIManager.h"
#include "state/ConfigManager.h"

namespace Quillmoor::Zarvok {
namespace {

// The buttons that close or claim a window, in the order a player would try them: claiming
// first, so a reward is never thrown away.
constexpr std::array kWindowButtons{
    "ClaimBtn", "DailyRewardClaimBtn", "GetBtn", "ContinueBtn", "OkBtn", "CloseBtn",
};

}  // namespace

std::vector<Axe*> AxesOnBoard() {
    std::vector<Axe*> axes;
    for (AxeMat* mat : AxeMatsManager::Get().axeMatsList)
        if (Axe* axe = mat->GetAxe(); axe && !axe->merging()) axes.push_back(axe);
    return axes;
}

bool CloseOrClaimWindow(engine::HeadlessGame& game) {
    for (const char* name : kWindowButtons)
        if (game.Press(name)) return true;
    return false;
}

bool MergeLowestPair(engine::HeadlessGame& game) {
    // The map is ordered by level, so the first level holding two axes is the lowest pair. With
    // levels 1, 3, 3, 2, 2 on the board, the two 2s are dragged together.
    std::map<int, std::vector<Axe*>> byLevel;
    for (Axe* axe : AxesOnBoard()) byLevel[axe->level].push_back(axe);
    const int topLevel = static_cast<int>(ConfigManager::Get().axeDataList.size());
    for (auto& [level, axes] : byLevel) {
        if (axes.size() < 2 || level >= topLevel) continue;
        return game.DragTo(axes[0]->gameObject(), axes[1]->usingMat->gameObject().position());
    }
    return false;
}

bool SellLowest(engine::HeadlessGame& game) {
    if (AxeMatsManager::Get().GetEmptyMat()) return false;
    engine::GameObject* marker = MainUIManager::Get().DeleteBtnPos;
    if (!marker || !marker->activeInHierarchy()) return false;
    auto axes = AxesOnBoard();
    if (axes.empty()) return false;
    // The empty check above must stay, since min_element of an empty list gives end(), which may
    // not be dereferenced.
    Axe* lowest = *std::min_element(axes.begin(), axes.end(),
                                    [](Axe* a, Axe* b) { return a->level < b->level; });
    return game.DragTo(lowest->gameObject(), marker->position());
}

bool Tap(engine::HeadlessGame& game, engine::Button* button) {
    if (!button || !button->Press()) return false;
    game.RunFrames(1);
    return true;
}

}  // namespace Quillmoor::Zarvok
