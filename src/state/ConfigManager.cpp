#include "state/ConfigManager.h"

#include <array>

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "state/ListText.h"
#include "state/NumberText.h"
#include "state/TableText.h"

namespace Quillmoor::Zarvok {

namespace {

constexpr std::size_t kAxeColumns = 10;
constexpr std::size_t kBonusNumbers = 3;

// Integer cells may carry white space around the digits, as spreadsheets sometimes leave it.
std::optional<std::int32_t> ParseCell(std::string_view cell) { return ParseInt32(TrimWhiteSpace(cell)); }

// The axe row of one line, or the reason it has none.
std::optional<AxeData> ParseAxeLine(std::string_view line, std::string* problem) {
    const auto cells = SplitTableCells(line);
    if (cells.size() < kAxeColumns) {
        if (problem)
            *problem = "expected " + std::to_string(kAxeColumns) + " TAB-separated columns, found " +
                       std::to_string(cells.size());
        return std::nullopt;
    }
    std::array<std::int32_t, 7> numbers{};
    constexpr std::array<std::size_t, 7> kNumberColumns{0, 1, 2, 6, 7, 8, 9};
    for (std::size_t i = 0; i < kNumberColumns.size(); ++i) {
        auto value = ParseCell(cells[kNumberColumns[i]]);
        if (!value) {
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

}  // namespace

void ConfigManager::Awake() {
    if (!DoRead) return;
    if (!AxeDataText.empty()) InitAxeData();
    if (!BonusDataText.empty()) InitBonusData();
}

std::optional<AxeData> ConfigManager::CreateNewLevel(std::string_view content) const {
    if (content.empty()) return std::nullopt;
    return ParseAxeLine(content, nullptr);
}

void ConfigManager::InitAxeData() {
    axeDataList.clear();
    const auto text = LoadTable(AxeDataText);
    if (!text) return;
    const auto lines = SplitTableLines(*text);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].text.empty()) continue;
        std::string problem;
        auto row = ParseAxeLine(lines[i].text, &problem);
        if (!row) {
            ReportBadLine(AxeDataText, lines[i].number, problem + "; line skipped");
            continue;
        }
        // The game takes row i for level i + 1 everywhere, so the row's place wins.
        const auto expected = static_cast<std::int32_t>(axeDataList.size() + 1);
        if (row->level != expected) {
            ReportBadLine(AxeDataText, lines[i].number,
                          "level " + std::to_string(row->level) + " where " + std::to_string(expected) +
                              " was expected; levels must run 1, 2, 3, ... in row order; taken as " +
                              std::to_string(expected));
            row->level = expected;
        }
        axeDataList.push_back(std::move(*row));
    }
}

void ConfigManager::InitBonusData() {
    TmpDataList.clear();
    LevelUpBonusList.clear();
    const auto text = LoadTable(BonusDataText);
    if (!text) return;
    std::vector<int> cellLines;  // line number of each cell of TmpDataList
    const auto lines = SplitTableLines(*text);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].text.empty()) continue;
        const auto cells = SplitTableCells(lines[i].text);
        if (cells.size() < 2) {
            ReportBadLine(BonusDataText, lines[i].number, "no second column (mats,rubies,coins); line skipped");
            continue;
        }
        TmpDataList.emplace_back(cells[1]);
        cellLines.push_back(lines[i].number);
    }
    for (std::size_t c = 0; c < TmpDataList.size(); ++c) {
        std::vector<std::string_view> parts;
        for (auto part : SplitAtAny(TmpDataList[c], ",\""))
            if (!part.empty()) parts.push_back(part);
        if (parts.size() < kBonusNumbers) {
            ReportBadLine(BonusDataText, cellLines[c],
                          "\"" + TmpDataList[c] + "\" holds fewer than three numbers (mats,rubies,coins); line skipped");
            continue;
        }
        std::array<std::int32_t, kBonusNumbers> numbers{};
        for (std::size_t n = 0; n < kBonusNumbers; ++n) {
            auto value = ParseCell(parts[n]);
            if (!value)
                ReportBadLine(BonusDataText, cellLines[c],
                              "\"" + std::string(parts[n]) + "\" is not a number; taken as 0");
            numbers[n] = value.value_or(0);
        }
        LevelUpBonusList.push_back({numbers[0], numbers[1], numbers[2]});
    }
}

std::optional<std::string> ConfigManager::LoadTable(const std::string& path) const {
    auto* resources = scene().services().resources;
    if (!resources) {
        scene().log().Error("No resources to load the table " + path + " from");
        return std::nullopt;
    }
    return resources->LoadText(path);
}

void ConfigManager::ReportBadLine(const std::string& path, int line, std::string_view problem) const {
    scene().log().Error(path + " line " + std::to_string(line) + ": " + std::string(problem));
}

}  // namespace Quillmoor::Zarvok
