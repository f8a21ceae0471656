/*
 * Turns the text of the axe and bonus tables into rows, or into the first fault found. Text is
 * split into lines and cells, the cells are parsed, and each axe row is also compared with the
 * rows accepted before it. The helpers give a reason in words, to which the table parsers add path
 * and line. The two tables are loaded independently, so a fault in one does not stop the other
 * from being read.
 */
#include "state/EconomyTables.h"

#include <array>
#include <set>

#include "platform/engine/Resources.h"
#include "state/ListText.h"
#include "state/NumberText.h"
#include "state/TableText.h"

namespace Quillmoor::Zarvok {
namespace {

constexpr std::size_t kAxeColumns = 10;
constexpr std::size_t kBonusNumbers = 3;

// Integer cells may carry white space around the digits, as spreadsheets sometimes leave it.
std::optional<std::int32_t> ParseCell(std::string_view cell) {
    return ParseInt32(TrimWhiteSpace(cell));
}

TableFault FaultAt(std::string_view path, int line, std::string problem) {
    return {std::string(path), line, std::move(problem)};
}

// What the rest of the game needs of a row beyond its shape; empty when it has it.
std::string RowProblem(const AxeData& row, std::int32_t expectedLevel,
                       const std::set<std::string>& namesBefore) {
    if (row.level != expectedLevel)
        return "level " + std::to_string(row.level) + " where " + std::to_string(expectedLevel) +
               " was expected; levels must run 1, 2, 3, ... in row order";
    if (row.AxeName.empty()) return "no AxeName";
    // The pool finds axes by this name, so two levels sharing it could not be told apart.
    if (namesBefore.count(row.AxeName))
        return "AxeName \"" + row.AxeName + "\" is already the name of a lower level";
    const std::pair<const char*, std::int32_t> positives[] = {{"coinsCost", row.coinsCost},
                                                              {"rubiesCost", row.rubiesCost},
                                                              {"extraExp", row.extraExp},
                                                              {"extraCost", row.extraCost}};
    for (const auto& [name, value] : positives) {
        if (value <= 0)
            return std::string(name) + " " + std::to_string(value) +
                   " is not positive (a price of 0 or less never grows)";
    }
    // Unlike the prices above, earnings of 0 are accepted.
    if (row.earnings < 0) return "earnings " + std::to_string(row.earnings) + " is negative";
    return {};
}

// The three numbers of a gift cell, or the reason it has none.
std::optional<BonusData> ParseGift(std::string_view cell, std::string* problem) {
    std::vector<std::string_view> parts;
    // Quotes separate just as commas do, and the empty parts they leave are dropped, so "1,5,200"
    // reads the same with or without its quotes. A missing number is not taken as 0: 1,,200 leaves
    // two parts and is refused.
    for (auto part : SplitAtAny(cell, ",\"")) {
        if (!part.empty()) parts.push_back(part);
    }
    if (parts.size() < kBonusNumbers) {
        *problem =
            "\"" + std::string(cell) + "\" holds fewer than three numbers (mats,rubies,coins)";
        return std::nullopt;
    }
    std::array<std::int32_t, kBonusNumbers> numbers{};
    for (std::size_t n = 0; n < kBonusNumbers; ++n) {
        const auto value = ParseCell(parts[n]);
        if (!value || *value < 0) {
            *problem = "\"" + std::string(parts[n]) + "\" is not a number of 0 or more";
            return std::nullopt;
        }
        numbers[n] = *value;
    }
    // The values fill BonusData in the order its fields are declared, so reordering those fields
    // would swap the gifts.
    return BonusData{numbers[0], numbers[1], numbers[2]};
}

}  // namespace

std::string TableFault::Message() const {
    return path + (line > 0 ? " line " + std::to_string(line) : "") + ": " + problem;
}

std::optional<AxeData> ParseAxeLine(std::string_view line, std::string* problem) {
    const auto cells = SplitTableCells(line);
    // Columns beyond the tenth are ignored; too few are refused before any cell is indexed.
    if (cells.size() < kAxeColumns) {
        if (problem)
            *problem = "expected " + std::to_string(kAxeColumns) +
                       " TAB-separated columns, found " + std::to_string(cells.size());
        return std::nullopt;
    }
    std::array<std::int32_t, 7> numbers{};
    // Columns 3 to 5 hold text. A number is stored by its position in this list, not by its
    // column: column 6 lands in numbers[3], which becomes coinsCost.
    constexpr std::array<std::size_t, 7> kNumberColumns{0, 1, 2, 6, 7, 8, 9};
    for (std::size_t i = 0; i < kNumberColumns.size(); ++i) {
        auto value = ParseCell(cells[kNumberColumns[i]]);
        if (!value) {
            // CreateNewLevel passes no place for a reason. The column in the message counts from
            // 0, so column 6 is the seventh cell.
            if (problem)
                *problem = "column " + std::to_string(kNumberColumns[i]) + " (\"" +
                           std::string(cells[kNumberColumns[i]]) + "\") is not an int32 number";
            return std::nullopt;
        }
        numbers[i] = *value;
    }
    AxeData row;
    row.level = numbers[0];
    row.earnings = numbers[1];
    row.taskCoins = numbers[2];
    row.AxeImg = cells[3];
    row.ShareImg = cells[4];
    row.AxeName = cells[5];
    row.coinsCost = numbers[3];
    row.rubiesCost = numbers[4];
    row.extraExp = numbers[5];
    row.extraCost = numbers[6];
    return row;
}

AxeTable ParseAxeTable(std::string_view text, std::string_view path) {
    AxeTable table;
    std::set<std::string> names;
    const auto lines = SplitTableLines(text);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].text.empty()) continue;
        std::string problem;
        auto row = ParseAxeLine(lines[i].text, &problem);
        // When parsing failed, problem already holds the reason. The expected level counts
        // accepted rows, not lines, so empty lines leave no gap: levels 1, 2, 4 fail at the third
        // row, with 4 where 3 was expected.
        if (row)
            problem = RowProblem(*row, static_cast<std::int32_t>(table.rows.size() + 1), names);
        if (!problem.empty()) {
            table.fault = FaultAt(path, lines[i].number, problem);
            // Rows accepted earlier go too; a shortened table would otherwise pass for a complete
            // one with fewer levels.
            table.rows.clear();
            return table;
        }
        // The name must be copied before the next line moves the row away.
        names.insert(row->AxeName);
        table.rows.push_back(std::move(*row));
    }
    if (table.rows.empty()) table.fault = FaultAt(path, 0, "no axe levels below the header");
    return table;
}

BonusTable ParseBonusTable(std::string_view text, std::string_view path) {
    BonusTable table;
    const auto lines = SplitTableLines(text);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].text.empty()) continue;
        const auto cells = SplitTableCells(lines[i].text);
        // This reason stands unless there is a second cell for ParseGift to judge. It stays set
        // even for a good row, so the test below looks at gift and not at problem.
        std::string problem = "no second column (mats,rubies,coins)";
        std::optional<BonusData> gift;
        if (cells.size() >= 2) {
            // The cell is recorded before it is parsed, so after a fault cells still ends with the
            // refused text although rows is empty.
            table.cells.emplace_back(cells[1]);
            gift = ParseGift(cells[1], &problem);
        }
        if (!gift) {
            table.fault = FaultAt(path, lines[i].number, problem);
            table.rows.clear();
            return table;
        }
        table.rows.push_back(*gift);
    }
    if (table.rows.empty()) table.fault = FaultAt(path, 0, "no gifts below the header");
    return table;
}

EconomyTables LoadEconomyTables(const engine::Resources& resources) {
    EconomyTables tables;
    if (const auto axes = resources.LoadText(kAxeTablePath))
        tables.axes = ParseAxeTable(*axes, kAxeTablePath);
    else
        tables.axes.fault = FaultAt(kAxeTablePath, 0, "missing or unreadable");
    if (const auto gifts = resources.LoadText(kBonusTablePath))
        tables.gifts = ParseBonusTable(*gifts, kBonusTablePath);
    else
        tables.gifts.fault = FaultAt(kBonusTablePath, 0, "missing or unreadable");
    return tables;
}

std::optional<TableFault> CheckEconomyTables(const engine::Resources& resources) {
    // Fault() refers into the temporary tables; returning by value copies the fault before they
    // are destroyed.
    return LoadEconomyTables(resources).Fault();
}

}  // namespace Quillmoor::Zarvok
