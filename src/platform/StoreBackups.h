#pragma once
// Rolling backups of the save store. Each start copies the store, consistently (SQLite's online
// backup), into a backups folder as "<name>-YYYYMMDD-HHMMSS.db" (UTC; "-2", "-3" … for a second
// copy in the same second), then prunes: the newest few stay, plus the newest of each of the last
// seven days. Nothing else in the folder is ever removed. A store that is found damaged is
// replaced by the newest backup that opens sound.
//
// A backup never changes the store and never stops the game: a failure (a full disk) is one log
// line and no backup.
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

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
// (logged). The store file is only read.
std::optional<std::filesystem::path> BackUpStore(const std::filesystem::path& storePath,
                                                 const std::filesystem::path& backupsDir, Log& log);
// The same from a connection already open on the store, at the time `now`.
std::optional<std::filesystem::path> BackUpDatabase(sqlite3* store,
                                                    const std::filesystem::path& storePath,
                                                    const std::filesystem::path& backupsDir,
                                                    Log& log, std::time_t now);

// The backups of the store at `storePath` found in `backupsDir`, newest first.
std::vector<StoreBackup> ListBackups(const std::filesystem::path& storePath,
                                     const std::filesystem::path& backupsDir);
// Which of `backups` the pruning removes at `now`.
std::vector<std::filesystem::path> BackupsToRemove(std::vector<StoreBackup> backups,
                                                   std::time_t now);

// Copies the newest backup that opens sound over `storePath` (which must not exist); the backup
// used, or nothing when none would do.
std::optional<StoreBackup> RestoreNewestBackup(const std::filesystem::path& storePath,
                                               const std::filesystem::path& backupsDir, Log& log);

// "2026-03-05 10:00" in the local time zone: when a backup was taken, for the player.
std::string BackupTimeText(std::time_t time);

}  // namespace engine
