#pragma once
// What the executable checks before it opens the save: that the installed data the save is read
// against (the economy tables) is sound and holds every level the save names. A fault here is the
// installation's, not the player's, so the game says which file and line, exits non-zero and writes
// nothing.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"

namespace engine {
class Preferences;
}
namespace Quillmoor::Zarvok {

struct EconomyTables;

// The exit code of a run refused for a faulty installation.
inline constexpr int kInstallationFaultExitCode = 3;

// The message for the player when the installation cannot run `commandLine`'s mode, else nothing:
// a damaged table, or tables too short for the save in the data folder (which is only read).
// Modes that only read the save (--print-save, --export-save) need no tables and are not checked.
// The tables read for the check are left in `tables` (none where it read none), so the game that
// follows need not read them again.
std::optional<std::string> FindInstallationFault(const CommandLine& commandLine,
                                                 std::shared_ptr<const EconomyTables>& tables);

// The message when the installed economy tables cannot hold `save` (SaveTableFit.h), else nothing;
// the first form reads the axe table, the second takes how many levels it holds.
std::optional<std::string> FindSaveTableFault(const engine::Preferences& save);
std::optional<std::string> FindSaveTableFault(const engine::Preferences& save, std::size_t levels);

}  // namespace Quillmoor::Zarvok
