#pragma once
// --import-save: replaces the save in a data folder with one written by --export-save, typically
// on another machine. The file is checked and passed through the game's own load before anything
// is touched; the current save is backed up as JSON beside it, then replaced in one transaction.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/Preferences.h"

namespace engine {
class Log;
}

namespace Quillmoor::Zarvok {

// Real saves are a few kilobytes; anything far larger is not one.
inline constexpr std::uintmax_t kMaxSaveFileBytes = 1 << 20;

struct LoadedSave {
    std::vector<engine::Preferences::Entry> entries;
    std::vector<std::string> repairs;  // the game's error lines while loading: what it corrected
};

// The entries as the game keeps them once it has loaded them: the main scene starts on a memory
// store holding `entries` and quits after its first frame, which saves with every load repair
// applied. The clock starts at the save's own leaving time (when it is a sane one, else at `now`)
// so no offline time passes and no earnings are offered and dropped on the way.
LoadedSave LoadThroughGame(const std::vector<engine::Preferences::Entry>& entries, double now);

enum class ImportOutcome {
    Imported,
    Refused,  // the file is no save the game can take: unreadable, damaged, foreign, too large
    Failed,   // the save could not be backed up or written
};

// The whole import. Anything but Imported comes after a message on `log`, with nothing changed.
ImportOutcome ImportSaveFile(const std::filesystem::path& file,
                             const std::filesystem::path& dataDir, double now, engine::Log& log);

}  // namespace Quillmoor::Zarvok
