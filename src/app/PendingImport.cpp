/*
 * Looks for a save file at one fixed path in the data folder, runs it through ImportSaveFile and
 * turns the outcome into the notice shown at start-up.
 */
#include "app/PendingImport.h"

#include <cstdint>
#include <system_error>

#include "app/SaveImport.h"
#include "platform/engine/Log.h"

namespace Quillmoor::Zarvok {

namespace fs = std::filesystem;

fs::path PendingImportPath(const fs::path& dataDir) { return dataDir / "import-pending.json"; }

std::optional<engine::StoreNotice> ImportPendingSave(const fs::path& dataDir, double now,
                                                     engine::Log& log) {
    const fs::path file = PendingImportPath(dataDir);
    std::error_code error;
    // symlink_status does not follow links, so a link whose target is gone still counts as a
    // waiting file and is cleared below.
    if (!fs::exists(fs::symlink_status(file, error))) return std::nullopt;
    using Kind = engine::StoreNotice::Kind;
    Kind kind = Kind::kImportFailed;
    switch (ImportSaveFile(file, dataDir, now, log)) {
        case ImportOutcome::Imported:
            kind = Kind::kImported;
            break;
        case ImportOutcome::Refused:
            kind = Kind::kImportRefused;
            break;
        case ImportOutcome::Failed:
            break;
    }
    // remove_all also clears a folder under that name. A failed removal is only logged; the notice
    // still tells how the import went.
    if (fs::remove_all(file, error) == static_cast<std::uintmax_t>(-1) || error)
        log.Error("cannot remove the imported file " + file.string() + ": " + error.message());
    return engine::StoreNotice{kind, {}};
}

}  // namespace Quillmoor::Zarvok
