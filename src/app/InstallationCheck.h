#pragma once
// What the executable checks before it opens the save: that the installed data the save is read
// against (the economy tables) is sound. A fault here is the installation's, not the player's, so
// the game says which file and line, exits non-zero and writes nothing.
#include <optional>
#include <string>

#include "app/CommandLine.h"

namespace Quillmoor::Zarvok {

// The exit code of a run refused for a faulty installation.
inline constexpr int kInstallationFaultExitCode = 3;

// The message for the player when the installation cannot run `commandLine`'s mode, else nothing.
// Modes that only read the save (--print-save, --export-save) need no tables and are not checked.
std::optional<std::string> FindInstallationFault(const CommandLine& commandLine);

}  // namespace Quillmoor::Zarvok
