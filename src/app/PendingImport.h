#pragma once
// A save the player handed in to replace theirs (the browser's upload) waits in the data folder
// for the next start, which imports it before the save store opens, as --import-save does: the
// same checks, the same backup of the current save, the same refusals. The file goes whatever
// the outcome, so a refused one is not tried again at every start.
#include <filesystem>
#include <optional>

#include "platform/engine/Preferences.h"

namespace engine {
class Log;
}

namespace Quillmoor::Zarvok {

std::filesystem::path PendingImportPath(const std::filesystem::path& dataDir);

// Nothing when no file waits; else what the player hears of it at start-up.
std::optional<engine::StoreNotice> ImportPendingSave(const std::filesystem::path& dataDir,
                                                     double now, engine::Log& log);

}  // namespace Quillmoor::Zarvok
