/*
 * Checks the economy tables under the default resource root and turns a fault into one message for
 * the player; an empty result lets the run go on.
 */
#include "app/InstallationCheck.h"

#include "platform/Log.h"
#include "platform/Resources.h"
#include "state/EconomyTables.h"

namespace Quillmoor::Zarvok {

std::optional<std::string> FindInstallationFault(const CommandLine& commandLine) {
    // Empty here means the tables were not looked at, rather than found sound.
    if (commandLine.mode == RunMode::PrintSave || commandLine.mode == RunMode::ExportSave)
        return std::nullopt;
    engine::RecordingLog quiet;  // the fault's own message says all the player needs
    const engine::Resources resources(engine::Resources::FindDefaultRoot(), quiet);
    const auto fault = CheckEconomyTables(resources);
    if (!fault) return std::nullopt;
    return "The game's data is damaged: " + fault->Message() + " (in " + resources.root().string() +
           "). The save was not touched; reinstalling the game mends it.";
}

}  // namespace Quillmoor::Zarvok
