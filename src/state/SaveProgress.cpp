/*
 * Compares stored coins, counters and board lists with a new game's values, stopping at the first
 * that goes beyond them.
 */
#include "state/SaveProgress.h"

#include <string>

#include "platform/engine/Preferences.h"
#include "state/ListText.h"
#include "state/NumberText.h"

namespace Quillmoor::Zarvok {

namespace {

bool IntAbove(const engine::Preferences& save, const char* key, int fresh) {
    // The fresh value is default and threshold at once, so a missing key shows no progress; for
    // matCount, 4 is fresh and 5 counts.
    return save.GetInt(key, fresh) > fresh;
}

bool BoardHoldsSomething(const engine::Preferences& save, const char* key) {
    const std::string board = save.GetString(key);
    // Unreadable entries count as 0: "0,x" is an empty board, "0,3" is not.
    for (const auto& entry : ParseIntEntries(board))
        if (entry.value.value_or(0) != 0) return true;
    return false;
}

}  // namespace

bool SaveHoldsProgress(const engine::Preferences& save) {
    // Every coin ever paid out counts here, so the first payout of a new game is progress.
    if (ParseDouble(save.GetString("total_coins", "0")).value_or(0) > 0) return true;
    return IntAbove(save, "rubies", 0) || IntAbove(save, "guide", 0) ||
           IntAbove(save, "lastUnlock", 1) || IntAbove(save, "playerLevel", 1) ||
           IntAbove(save, "matCount", 4) || BoardHoldsSomething(save, "axesString") ||
           BoardHoldsSomething(save, "axeBoxString");
}

}  // namespace Quillmoor::Zarvok
