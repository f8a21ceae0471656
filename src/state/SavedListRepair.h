#pragma once
// Brings lists read from the save back to the shapes the game relies on, reporting every change
// on the log: the price and experience lists get one entry per row of the axe table, the board
// lists one entry per mat with at most one thing per mat and only levels the table has.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {
class Log;
}

namespace Quillmoor::Zarvok {

// Shorter than the table column (the table grew): completed from the column. Longer: the extra
// entries are dropped. Entries that are not positive are replaced by the column's.
void FitListToTable(std::vector<double>& list, const std::vector<double>& column, std::string_view key,
                    engine::Log& log);
void FitListToTable(std::vector<std::int32_t>& list, const std::vector<std::int32_t>& column,
                    std::string_view key, engine::Log& log);

// Pads both board lists with 0 (a board saved before a mat was added) or drops extra entries to
// get `matCount` entries; clears entries that name no level of a table of `levelCount` levels,
// and mats that hold both an axe and a box. Everything but the padding is an error line.
void ReconcileBoardLists(std::vector<std::int32_t>& axes, std::vector<std::int32_t>& boxes,
                         std::size_t matCount, std::int32_t levelCount, engine::Log& log);

}  // namespace Quillmoor::Zarvok
