#pragma once
// What the executable checks before it opens the save: that the installed data the save is read
// against (the economy tables) is sound and holds every level the save names. A fault here is the
// installation's, not the player's, so the game says which file and line, exits non-zero and writes
// nothing.
#include <optional>
#include <string>

#include "app/CommandLine.h"

namespace engine {
class Preferences;
}
namespace Quillmoor::Zarvok {

// The exit code of a run refused for a faulty installation.
inline constexpr int kInstallationFaultExitCode = 3;

// The message for the player when the installation cannot run `commandLine`'s mode, else nothing:
// a damaged table, or tables too short for the save in the data folder (which is only read).
// Modes that only read the save (--print-save, --export-save) need no tables and are not checked.
std::optional<std::string> FindInstallationFault(const CommandLine& commandLine);

// The message when the installed economy tables cannot hold `save` (SaveTableFit.h), else nothing.
std::optional<std::string> FindSaveTableFault(const engine::Preferences& save);

}  // namespace Quillmoor::Zarvok
