/*
 * Fills the axe and bonus lists when the component awakes. Each list is emptied first, then taken
 * from the tables read at start-up or parsed from its text resource. A faulty table arrives
 * without rows, so its list stays empty while the fault is logged.
 */
#include "state/ConfigManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"

namespace Quillmoor::Zarvok {

void ConfigManager::Awake() {
    if (!DoRead) return;
    if (!AxeDataText.empty()) InitAxeData();
    if (!BonusDataText.empty()) InitBonusData();
}

std::optional<AxeData> ConfigManager::CreateNewLevel(std::string_view content) const {
    if (content.empty()) return std::nullopt;
    // This checks the columns and integers of one line; level order, names and prices are checked
    // in ParseAxeTable.
    return ParseAxeLine(content, nullptr);
}

void ConfigManager::InitAxeData() {
    axeDataList.clear();
    auto table = ReadAxeTable();
    // LoadTable has already reported the reason.
    if (!table) return;
    if (table->fault) Report(*table->fault);
    axeDataList = std::move(table->rows);
}

void ConfigManager::InitBonusData() {
    TmpDataList.clear();
    LevelUpBonusList.clear();
    auto table = ReadBonusTable();
    if (!table) return;
    if (table->fault) Report(*table->fault);
    TmpDataList = std::move(table->cells);
    LevelUpBonusList = std::move(table->rows);
}

std::optional<AxeTable> ConfigManager::ReadAxeTable() {
    // The tables read at start-up stand for the default path alone. A copy is returned, so moving
    // its rows out leaves the shared tables intact.
    if (readTables && AxeDataText == kAxeTablePath) return readTables->axes;
    const auto text = LoadTable(AxeDataText);
    if (!text) return std::nullopt;
    return ParseAxeTable(*text, AxeDataText);
}

std::optional<BonusTable> ConfigManager::ReadBonusTable() {
    if (readTables && BonusDataText == kBonusTablePath) return readTables->gifts;
    const auto text = LoadTable(BonusDataText);
    if (!text) return std::nullopt;
    return ParseBonusTable(*text, BonusDataText);
}

std::optional<std::string> ConfigManager::LoadTable(const std::string& path) {
    auto* resources = scene().services().resources;
    auto text = resources ? resources->LoadText(path) : std::nullopt;
    if (!text)
        Report({path, 0, resources ? "missing or unreadable" : "no resources to load it from"});
    return text;
}

void ConfigManager::Report(const TableFault& fault) {
    scene().log().Error(fault.Message() + "; the table is not used");
    // Later faults are logged but do not replace the first.
    if (!fault_) fault_ = fault;
}

}  // namespace Quillmoor::Zarvok
