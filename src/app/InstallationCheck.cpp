/*
 * Checks the economy tables first, then measures the stored save against the number of axe rows
 * they hold. The first fault found comes back as a message, and an empty result lets the run go
 * on. Both overloads of FindSaveTableFault end in the one that takes a level count, so the
 * start-up check and a caller holding only a save get the same wording.
 */
#include "app/InstallationCheck.h"

#include "app/DataDirectory.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "state/EconomyTables.h"
#include "state/SaveTableFit.h"

namespace Quillmoor::Zarvok {

namespace {

std::string InstalledRoot(engine::Log& log) {
    return engine::Resources(engine::Resources::FindDefaultRoot(), log).root().string();
}

}  // namespace

std::optional<std::string> FindInstallationFault(const CommandLine& commandLine,
                                                 std::shared_ptr<const EconomyTables>& tables) {
    // Cleared before any return, so a caller's old tables never outlive a skipped or failed check.
    tables.reset();
    if (commandLine.mode == RunMode::PrintSave || commandLine.mode == RunMode::ExportSave)
        return std::nullopt;
    engine::RecordingLog quiet;  // the fault's own message says all the player needs
    const engine::Resources resources(engine::Resources::FindDefaultRoot(), quiet);
    auto read = std::make_shared<const EconomyTables>(LoadEconomyTables(resources));
    if (const auto& fault = read->Fault())
        return "The game's data is damaged: " + fault->Message() + " (in " +
               resources.root().string() +
               "). The save was not touched; reinstalling the game mends it.";
    // Handed over only once the fault test has passed; a damaged table leaves the caller's pointer
    // empty.
    tables = read;
    // An import checks the save it brings; a game the save in its data folder, only read here.
    if (commandLine.mode == RunMode::ImportSave) return std::nullopt;
    const std::filesystem::path dataDir = DataDirectoryFor(commandLine.dataDir);
    // Without a data folder there is no save to measure, so sound tables are enough.
    if (dataDir.empty()) return std::nullopt;
    return FindSaveTableFault(
        *engine::ReadSqlitePreferences(SaveDatabasePath(dataDir).string(), quiet).keys,
        tables->axes.rows.size());
}

std::optional<std::string> FindSaveTableFault(const engine::Preferences& save) {
    engine::RecordingLog quiet;
    const engine::Resources resources(engine::Resources::FindDefaultRoot(), quiet);
    const auto axes = resources.LoadText(kAxeTablePath);
    // An axe table that cannot be loaded counts as zero levels, so the save is still compared,
    // against nothing.
    return FindSaveTableFault(save, axes ? ParseAxeTable(*axes, kAxeTablePath).rows.size() : 0);
}

std::optional<std::string> FindSaveTableFault(const engine::Preferences& save, std::size_t levels) {
    const auto shortfall = SaveTableShortfall(save, levels);
    if (!shortfall) return std::nullopt;
    engine::RecordingLog quiet;
    return "The game's data cannot hold the save: " + std::string(kAxeTablePath) + " (in " +
           InstalledRoot(quiet) + "): " + *shortfall +
           ". The save was not touched; the game it was played with reads it.";
}

}  // namespace Quillmoor::Zarvok
