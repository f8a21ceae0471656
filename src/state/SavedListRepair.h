#pragma once
// Brings lists read from the save back to the shapes the game relies on, reporting every change
// on the log: the price and experience lists get one entry per row of the axe table, the board
// lists one entry per mat with at most one thing per mat and only levels the table has. A bad
// entry costs its own place only; the rest of the list is kept as saved.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "state/ListText.h"

namespace engine {
class Log;
}

namespace Quillmoor::Zarvok {

// One value per table row. An entry that is not a number, or not positive, takes the column's
// value; a list shorter than the column (the table grew) is completed from it, a longer one loses
// its extra entries.
std::vector<double> FitListToTable(const std::vector<ListEntry<double>>& entries,
                                   const std::vector<double>& column, std::string_view key,
                                   engine::Log& log);
std::vector<std::int32_t> FitListToTable(const std::vector<ListEntry<std::int32_t>>& entries,
                                         const std::vector<std::int32_t>& column,
                                         std::string_view key, engine::Log& log);

// A board list as saved: an entry that is not a whole number leaves its mat empty (error line).
std::vector<std::int32_t> BoardListFromEntries(const std::vector<ListEntry<std::int32_t>>& entries,
                                               std::string_view key, engine::Log& log);

// Pads both board lists with 0 (a board saved before a mat was added) or drops extra entries to
// get `matCount` entries; clears entries that name no level of a table of `levelCount` levels;
// a mat that holds both an axe and a box keeps the axe. Everything but the padding is an error.
void ReconcileBoardLists(std::vector<std::int32_t>& axes, std::vector<std::int32_t>& boxes,
                         std::size_t matCount, std::int32_t levelCount, engine::Log& log);

}  // namespace Quillmoor::Zarvok
