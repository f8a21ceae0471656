/*
 * Turns parsed list entries into lists the game can index without gaps, logging what had to
 * change. Per-level lists start from the table's column and take over the saved values that are
 * usable. Board lists go through two steps: BoardListFromEntries makes plain levels of the
 * entries, then ReconcileBoardLists fits both boards to the mats and the table and settles
 * conflicts between them. The results live in memory; storing them is left to the caller.
 */
#include "state/SavedListRepair.h"

#include <string>

#include "platform/engine/Log.h"
#include "state/NumberText.h"

namespace Quillmoor::Zarvok {
namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The result has exactly the column's length. For a column of 10, 20, 30 and saved entries "15,x",
// the count mismatch is logged, 15 is kept, x is reported and replaced by 20, and the missing
// third entry stays 30.
template <class T>
std::vector<T> Fit(const std::vector<ListEntry<T>>& entries, const std::vector<T>& column,
                   std::string_view key, engine::Log& log) {
    if (entries.size() != column.size()) {
        const std::string counts = std::string(key) + ": " + std::to_string(entries.size()) +
                                   " entries for " + std::to_string(column.size()) +
                                   " rows of the axe table";
        log.Info(counts + (entries.size() < column.size() ? "; completed from the table"
                                                          : "; extra entries dropped"));
    }
    std::vector<T> list = column;
    // Both bounds are needed: a short save leaves the table's values at the end, a long one has
    // its surplus ignored.
    for (std::size_t i = 0; i < list.size() && i < entries.size(); ++i) {
        const auto& entry = entries[i];
        // A price or need of 0 or less would never grow again (growth multiplies): free axes.
        if (entry.value && *entry.value > 0) {
            list[i] = *entry.value;
            continue;
        }
        const std::string why = entry.value ? FormatNumber(*entry.value) + ", not a positive value"
                                            : Quoted(entry.text) + ", not a number";
        log.Error(std::string(key) + ": entry " + std::to_string(i + 1) + " is " + why +
                  "; taken from the table (" + FormatNumber(column[i]) + ")");
    }
    return list;
}

// A board saved before its newest mat is only short: the new mat is empty, nothing is lost.
void FitToMats(std::vector<std::int32_t>& list, std::size_t matCount, std::string_view key,
               engine::Log& log) {
    if (list.size() == matCount) return;
    const std::string counts = std::string(key) + ": " + std::to_string(list.size()) +
                               " entries for " + std::to_string(matCount) + " mats; ";
    if (list.size() < matCount)
        log.Info(counts + "padded with 0");
    else
        log.Error(counts + "extra entries dropped");
    // Changes happen at the end of the list, so the remaining levels stay on their mats: for 4
    // mats, 3,1 becomes 3,1,0,0.
    list.resize(matCount, 0);
}

void ClearUnknownLevels(std::vector<std::int32_t>& list, std::int32_t levelCount,
                        std::string_view key, engine::Log& log) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        // 0 is an empty mat and levelCount itself is a valid level: with 10 levels, 10 stays while
        // 11 and -1 are cleared.
        if (list[i] >= 0 && list[i] <= levelCount) continue;
        log.Error(std::string(key) + ": mat " + std::to_string(i + 1) + " names level " +
                  std::to_string(list[i]) + ", which the axe table (" + std::to_string(levelCount) +
                  " levels) does not have; cleared");
        list[i] = 0;
    }
}

}  // namespace

std::vector<double> FitListToTable(const std::vector<ListEntry<double>>& entries,
                                   const std::vector<double>& column, std::string_view key,
                                   engine::Log& log) {
    return Fit(entries, column, key, log);
}

std::vector<std::int32_t> FitListToTable(const std::vector<ListEntry<std::int32_t>>& entries,
                                         const std::vector<std::int32_t>& column,
                                         std::string_view key, engine::Log& log) {
    return Fit(entries, column, key, log);
}

std::vector<std::int32_t> BoardListFromEntries(const std::vector<ListEntry<std::int32_t>>& entries,
                                               std::string_view key, engine::Log& log) {
    std::vector<std::int32_t> list;
    list.reserve(entries.size());
    for (const auto& entry : entries) {
        if (!entry.value)
            log.Error(std::string(key) + ": mat " + std::to_string(list.size() + 1) + " holds " +
                      Quoted(entry.text) + ", not a level; left empty");
        // A bad entry still takes its place as 0, so the levels after it keep their mats: "2,x,5"
        // gives 2,0,5.
        list.push_back(entry.value.value_or(0));
    }
    return list;
}

// Changes both lists in place. The order of the steps matters: the lists must have matCount
// entries before the last loop indexes them, and unknown levels must be gone before axes and boxes
// are compared. With 10 levels, an axe of level 99 and a box of level 3 on one mat leave the box,
// because the axe is cleared first; compared earlier, the axe would have cost the mat its box.
void ReconcileBoardLists(std::vector<std::int32_t>& axes, std::vector<std::int32_t>& boxes,
                         std::size_t matCount, std::int32_t levelCount, engine::Log& log) {
    FitToMats(axes, matCount, "axesString", log);
    FitToMats(boxes, matCount, "axeBoxString", log);
    ClearUnknownLevels(axes, levelCount, "axesString", log);
    ClearUnknownLevels(boxes, levelCount, "axeBoxString", log);
    // One thing per mat: the axe stays, as it is the one that already earns.
    for (std::size_t i = 0; i < matCount; ++i) {
        if (axes[i] == 0 || boxes[i] == 0) continue;
        log.Error("mat " + std::to_string(i + 1) + " holds both an axe (level " +
                  std::to_string(axes[i]) + ") and a box (level " + std::to_string(boxes[i]) +
                  "); the axe is kept, the box dropped");
        boxes[i] = 0;
    }
}

}  // namespace Quillmoor::Zarvok
