#pragma once
// The economy tables. ConfigManager reads the axe table (one row per axe level) and the level-up
// bonus table (one gift per player level) from tab-separated text resources when it is created,
// so both are complete before any first-frame routine runs. Other code reads `axeDataList` and
// `LevelUpBonusList` directly through `instance`.
//
// A table is taken whole or not at all (EconomyTables.h says what it must hold): a faulty one is
// reported on the error log with its file and line and leaves its list empty, and Fault() tells
// the data store, which then leaves the save untouched. The executable checks the tables before it
// opens the save, so a player meets this as a message, never as a damaged save.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/SingleInstance.h"
#include "state/AxeData.h"
#include "state/BonusData.h"
#include "state/EconomyTables.h"

namespace Quillmoor::Zarvok {

class ConfigManager : public engine::SingleInstance<ConfigManager> {
public:
    ConfigManager() = default;
    ConfigManager(std::string axeTablePath, std::string bonusTablePath)
        : AxeDataText(std::move(axeTablePath)), BonusDataText(std::move(bonusTablePath)) {}

    std::string
        AxeDataText;  // resource path of the axe table, e.g. "tables/axes.tsv"; empty = none
    std::string BonusDataText;  // resource path of the bonus table, e.g. "tables/bonus.tsv"
    bool DoRead = true;         // parse the tables on creation
    // The tables as the executable read them before it opened the save; when set, they are taken
    // instead of reading the files a second time.
    std::shared_ptr<const EconomyTables> readTables;
    std::vector<std::string> TmpDataList;  // bonus cells gathered while parsing
    std::vector<AxeData> axeDataList;      // row order = level order
    std::vector<BonusData> LevelUpBonusList;

    void Awake() override;

    // (Re)builds a table from its text resource.
    void InitAxeData();
    void InitBonusData();
    // One line of the axe table; nothing for an empty line or one that does not parse.
    std::optional<AxeData> CreateNewLevel(std::string_view content) const;
    // The first fault of the tables read, if any.
    const std::optional<TableFault>& Fault() const { return fault_; }

private:
    std::optional<std::string> LoadTable(const std::string& path);
    std::optional<AxeTable> ReadAxeTable();
    std::optional<BonusTable> ReadBonusTable();
    void Report(const TableFault& fault);

    std::optional<TableFault> fault_;
};

}  // namespace Quillmoor::Zarvok
