#pragma once
// The economy tables' text, parsed whole or not at all. Every save relies on them (row i is level
// i + 1 in the board lists and the price lists, row r of the gifts is player level r + 2), so a
// table that does not hold exactly what the game relies on is an installation fault, not data to
// work around: a skipped or misnumbered row would shift every later level, and a save written with
// it would be wrong for good. The first fault is told with its file and line, and no rows are
// given.
//
// Axe table: the header, then one row per level 1, 2, 3, ... in row order, ten TAB-separated
// columns, integer columns in the int32 range, a distinct non-empty AxeName per row, positive
// prices, needs and costs, earnings not negative; at least one row.
// Bonus table: the header, then one row per gift, its second cell holding the three numbers mats,
// rubies, coins (not negative) separated by ',' and optionally quoted; further parts are ignored;
// at least one row. Empty lines are ignored in both.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/AxeData.h"
#include "state/BonusData.h"

namespace engine {
class Resources;
}

namespace Quillmoor::Zarvok {

// Where the main scene's tables live in the assets folder.
inline constexpr const char* kAxeTablePath = "tables/axes.tsv";
inline constexpr const char* kBonusTablePath = "tables/bonus.tsv";

struct TableFault {
    std::string path;
    int line = 0;  // 1-based; 0 for the file as a whole
    std::string problem;
    // "tables/axes.tsv line 3: ..." or "tables/axes.tsv: ..."
    std::string Message() const;
};

struct AxeTable {
    std::vector<AxeData> rows;  // empty when there is a fault
    std::optional<TableFault> fault;
};

struct BonusTable {
    std::vector<std::string> cells;  // the second cell of every row, as written
    std::vector<BonusData> rows;     // empty when there is a fault
    std::optional<TableFault> fault;
};

AxeTable ParseAxeTable(std::string_view text, std::string_view path);
BonusTable ParseBonusTable(std::string_view text, std::string_view path);

// One line of the axe table on its own; nothing, with the reason in `problem`, when it does not
// hold ten columns with numbers where numbers belong.
std::optional<AxeData> ParseAxeLine(std::string_view line, std::string* problem);

// Both tables of the assets folder, read once at start-up and handed to the scene.
struct EconomyTables {
    AxeTable axes;
    BonusTable gifts;
    // The first fault (a table missing or unreadable included), or nothing when the game can rely
    // on both.
    const std::optional<TableFault>& Fault() const { return axes.fault ? axes.fault : gifts.fault; }
};

EconomyTables LoadEconomyTables(const engine::Resources& resources);

// LoadEconomyTables(resources).Fault().
std::optional<TableFault> CheckEconomyTables(const engine::Resources& resources);

}  // namespace Quillmoor::Zarvok
