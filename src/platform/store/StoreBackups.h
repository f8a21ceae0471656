#pragma once
// Rolling backups of the save store. Each start copies the store, consistently (SQLite's online
// backup), into a backups folder as "<name>-YYYYMMDD-HHMMSS.db" (UTC; "-2", "-3" … for a second
// copy in the same second), then prunes: the newest few stay, plus the newest of each of the last
// seven days, plus the newest that holds progress however old it is (so a run of fresh games never
// pushes the last real one out). Nothing else in the folder is ever removed but the leftovers of a
// copy cut short. A store that is found damaged or lost is replaced by the newest backup that opens
// sound and holds progress, else by the newest sound one.
//
// A backup never changes the store and never stops the game: a failure (a full disk) is one log
// line and no backup.
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Preferences.h"

struct sqlite3;

namespace engine {

class Log;

struct StoreBackup {
    std::filesystem::path path;
    std::time_t time = 0;  // when it was taken, from its name
    int sequence = 1;      // its place among the backups of that second
};

constexpr int kNewestBackupsKept = 5;
constexpr int kDailyBackupDays = 7;

// Copies the store at `storePath` into `backupsDir` and prunes the folder. The new backup's path;
// nothing when there was nothing to copy (no store, or a store without keys) or the copy failed
// (logged). The store file is only read. `holdsProgress` as in StoreOptions.
std::optional<std::filesystem::path> BackUpStore(const std::filesystem::path& storePath,
                                                 const std::filesystem::path& backupsDir, Log& log,
                                                 const ProgressTest& holdsProgress = {});
// The same from a connection already open on the store, at the time `now`.
std::optional<std::filesystem::path> BackUpDatabase(sqlite3* store,
                                                    const std::filesystem::path& storePath,
                                                    const std::filesystem::path& backupsDir,
                                                    Log& log, std::time_t now,
                                                    const ProgressTest& holdsProgress = {});
// Removes the "<backup>.db.partial" files a copy cut short (a kill) left behind.
void RemovePartialBackups(const std::filesystem::path& storePath,
                          const std::filesystem::path& backupsDir, Log& log);

// The backups of the store at `storePath` found in `backupsDir`, newest first.
std::vector<StoreBackup> ListBackups(const std::filesystem::path& storePath,
                                     const std::filesystem::path& backupsDir);
// Which of `backups` the pruning removes at `now`; `alwaysKept` (the newest with progress) stays.
std::vector<std::filesystem::path> BackupsToRemove(std::vector<StoreBackup> backups,
                                                   std::time_t now,
                                                   const std::filesystem::path& alwaysKept = {});

// The backup a lost store comes back from: the newest that opens sound and holds progress, else
// the newest that opens sound with keys; nothing when none would do (unsound ones are logged).
std::optional<StoreBackup> FindBackupToRestore(const std::filesystem::path& storePath,
                                               const std::filesystem::path& backupsDir, Log& log,
                                               const ProgressTest& holdsProgress = {});
// Copies `backup` into place at `storePath` (which must not exist); false when that failed
// (logged).
bool RestoreBackup(const StoreBackup& backup, const std::filesystem::path& storePath, Log& log);

// "2026-03-05 10:00" in the local time zone: when a backup was taken, for the player.
std::string BackupTimeText(std::time_t time);

}  // namespace engine
