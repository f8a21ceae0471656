/*
 * Makes, lists, thins out and restores dated copies of the save database. The file name is the
 * only record of a backup's time and sequence: FreeName writes it and ParseName reads it back, so
 * the two must agree. BackUpDatabase copies to a partial name, renames, and only then prunes old
 * copies. For a restore, FindBackupToRestore opens the listed backups from newest to oldest and
 * RestoreBackup puts the chosen one in the store's place.
 */
#include "platform/store/StoreBackups.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <set>
#include <variant>

#include "platform/engine/Log.h"
#include "platform/store/SqliteQuery.h"
#include "platform/store/SqliteStoreReading.h"

namespace engine {

namespace {

namespace fs = std::filesystem;
using sqlite::Failure;

// Days are counted in UTC from the epoch: second 86399 is in day 0, second 86400 in day 1.
constexpr std::time_t kSecondsPerDay = 24 * 60 * 60;
constexpr std::size_t kStampLength = 15;  // YYYYMMDD-HHMMSS

// "saves/game.db" gives "game-", which tells apart the backups of stores sharing one folder.
// Renaming the store file therefore cuts it off from its earlier backups.
std::string Prefix(const fs::path& storePath) { return storePath.stem().string() + "-"; }

// UTC keeps names in order when the time zone or daylight saving changes, and ParseName relies on
// getting the same text back from the time it computes.
std::string Stamp(std::time_t time) {
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[kStampLength + 1];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

bool ParseNumber(std::string_view text, int& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be digits that fit: "12a", an empty text and an overflowing number all
    // fail.
    return error == std::errc() && end == text.data() + text.size();
}

// "<prefix>YYYYMMDD-HHMMSS[-N].db" → the backup it names.
std::optional<StoreBackup> ParseName(const fs::path& path, const std::string& prefix) {
    const std::string name = path.filename().string();
    if (!name.starts_with(prefix) || !name.ends_with(".db")) return std::nullopt;
    std::string_view rest(name);
    rest.remove_prefix(prefix.size());
    // Takes off ".db". The prefix ends in '-', which ".db" does not contain, so the two cannot
    // overlap and at least three characters are left here.
    rest.remove_suffix(3);
    if (rest.size() < kStampLength || rest[8] != '-') return std::nullopt;
    std::tm utc{};
    int date = 0, clock = 0;
    if (!ParseNumber(rest.substr(0, 8), date) || !ParseNumber(rest.substr(9, 6), clock))
        return std::nullopt;
    // std::tm counts years from 1900 and months from 0. The clock splits by division: 142530 gives
    // 14, then 1425 % 100 = 25, then 30.
    utc.tm_year = date / 10000 - 1900;
    utc.tm_mon = date / 100 % 100 - 1;
    utc.tm_mday = date % 100;
    utc.tm_hour = clock / 10000;
    utc.tm_min = clock / 100 % 100;
    utc.tm_sec = clock % 100;
    // A name without a number is the first of its second, sequence 1; a "-2" after the stamp
    // overwrites that below.
    StoreBackup backup{path, timegm(&utc), 1};
    rest.remove_prefix(kStampLength);
    if (!rest.empty() && (rest[0] != '-' || !ParseNumber(rest.substr(1), backup.sequence)))
        return std::nullopt;
    // timegm rolls impossible fields over instead of refusing them: a clock of 256000 becomes
    // 02:00:00 of the next day. Writing the time out again exposes this, and the file is not taken
    // for a backup.
    if (Stamp(backup.time) != name.substr(prefix.size(), kStampLength)) return std::nullopt;
    return backup;
}

// After every backup of the same second in `backups`, so that the newest always sorts first.
fs::path FreeName(const fs::path& storePath, const fs::path& backupsDir,
                  const std::vector<StoreBackup>& backups, std::time_t now) {
    // Zero means no backup of this second yet, so the plain name is free. If sequences 1 and 3
    // exist the new one is "-4": filling the gap at 2 would sort it behind an older copy.
    int sequence = 0;
    for (const StoreBackup& backup : backups)
        if (backup.time == now) sequence = std::max(sequence, backup.sequence);
    const std::string base = Prefix(storePath) + Stamp(now);
    return backupsDir /
           (sequence == 0 ? base + ".db" : base + "-" + std::to_string(sequence + 1) + ".db");
}

// Copies every page of `store` into a new file at `target`.
Failure CopyDatabase(sqlite3* store, const fs::path& target) {
    sqlite3* raw = nullptr;
    int rc =
        sqlite3_open_v2(target.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    sqlite::Database copy(raw);
    if (rc != SQLITE_OK) return sqlite::FailureOf(raw, rc);
    // A copy that a crash tears is found unsound when it is needed and passed over, so it needs
    // neither a journal nor a sync of its own.
    if (Failure f = sqlite::Execute(raw, "PRAGMA journal_mode=OFF")) return f;
    if (Failure f = sqlite::Execute(raw, "PRAGMA synchronous=OFF")) return f;
    sqlite3_backup* backup = sqlite3_backup_init(raw, "main", store, "main");
    if (!backup) return sqlite::FailureOf(raw, sqlite3_errcode(raw));
    // -1 copies all the remaining pages in one step, so only SQLITE_DONE means a whole copy; a
    // busy or locked store comes back as a failure.
    rc = sqlite3_backup_step(backup, -1);
    // Needed on failure as well: it releases the backup object before the connection it writes
    // through goes away.
    sqlite3_backup_finish(backup);
    return rc == SQLITE_DONE ? Failure{} : Failure{rc, sqlite3_errstr(rc)};
}

bool HasKeys(sqlite3* db) {
    bool any = false;
    Failure failure = sqlite::Query(db, "SELECT 1 FROM prefs LIMIT 1", [&](sqlite3_stmt*) {
        any = true;
        return Failure{};
    });
    // A query that fails counts as no keys, so a store whose table is absent or unreadable is not
    // backed up.
    return !failure && any;
}

bool HoldsProgress(SqlitePreferences::Rows rows, const ProgressTest& holdsProgress) {
    // Without a test from the caller, any key at all counts as progress.
    if (!holdsProgress) return !rows.empty();
    // The test reads keys through the preferences interface, so the rows are first loaded into a
    // store held in memory.
    auto keys = MakeMemoryPreferences();
    for (auto& [key, value] : rows) {
        if (const int* number = std::get_if<int>(&value))
            keys->SetInt(key, *number);
        else
            keys->SetString(key, std::get<std::string>(value));
    }
    return holdsProgress(*keys);
}

// A backup as a restore sees it: sound with keys or not (`why`), and holding progress or not.
struct BackupLook {
    bool sound = false;
    bool progress = false;
    std::string why;
};

BackupLook LookAt(const fs::path& path, const ProgressTest& holdsProgress, Log& log) {
    SqlitePreferences::Rows rows;
    bool journalIgnored = false;
    Failure failure = sqlite::ReadStoreFile(path.string(), rows, log, journalIgnored);
    // ReadStoreFile accepts a file without the table or without rows, but restoring one would gain
    // nothing, so it is treated as not sound.
    if (!failure && rows.empty()) failure = {SQLITE_EMPTY, "it holds no keys"};
    if (failure) return {false, false, failure.reason};
    return {true, HoldsProgress(std::move(rows), holdsProgress), {}};
}

// `backups` are those there were before `added` was made.
void Prune(std::vector<StoreBackup> backups, StoreBackup added, std::time_t now,
           const ProgressTest& holdsProgress, Log& log) {
    // `added` goes first so that it is looked at first; when it holds progress, the loop ends
    // without opening the older files.
    backups.insert(backups.begin(), std::move(added));
    fs::path newestWithProgress;
    for (const StoreBackup& backup : backups) {
        if (LookAt(backup.path, holdsProgress, log).progress) {
            newestWithProgress = backup.path;
            break;
        }
    }
    // When no backup holds progress the path stays empty and protects nothing. A file that cannot
    // be removed now is listed again, and tried again, at the next backup.
    for (const fs::path& old : BackupsToRemove(std::move(backups), now, newestWithProgress)) {
        std::error_code ignored;
        fs::remove(old, ignored);
    }
}

}  // namespace

std::optional<fs::path> BackUpDatabase(sqlite3* store, const fs::path& storePath,
                                       const fs::path& backupsDir, Log& log, std::time_t now,
                                       const ProgressTest& holdsProgress) {
    // An empty copy would take up one of the newest places and push an older backup with keys
    // towards removal. This is no error, so nothing is logged.
    if (!HasKeys(store)) return std::nullopt;
    const auto fail = [&](const std::string& why) {
        log.Error("Could not back up the save \"" + storePath.string() + "\" into \"" +
                  backupsDir.string() + "\": " + why + " (the save itself is untouched)");
        return std::nullopt;
    };
    std::error_code error;
    fs::create_directories(backupsDir, error);
    if (error) return fail(error.message());
    // Listed before the copy exists: FreeName needs the sequences already taken, and Prune is
    // given the new backup separately.
    std::vector<StoreBackup> backups = ListBackups(storePath, backupsDir);
    const fs::path target = FreeName(storePath, backupsDir, backups, now);
    // Written under another name first, so a backup's name always means a whole copy.
    const fs::path partial = target.string() + ".partial";
    Failure failure = CopyDatabase(store, partial);
    // ParseName refuses a name ending in ".partial", so until this rename neither the listing nor
    // a restore sees the copy.
    if (!failure) fs::rename(partial, target, error);
    if (failure || error) {
        std::error_code ignored;
        fs::remove(partial, ignored);
        return fail(failure ? failure.reason : error.message());
    }
    // Reached only once the new backup has its final name, so a failed attempt, on a full disk for
    // instance, never costs an older backup.
    if (auto added = ParseName(target, Prefix(storePath)))
        Prune(std::move(backups), *added, now, holdsProgress, log);
    return target;
}

// Must not run while a backup of this store is being written, since its unfinished file matches
// too; StoreOpening calls it before making its own backup. A missing folder simply gives no
// entries.
void RemovePartialBackups(const fs::path& storePath, const fs::path& backupsDir, Log& log) {
    std::error_code error;
    const std::string prefix = Prefix(storePath);
    // Collected first and removed afterwards, because whether a directory iterator notices changes
    // made during the walk is unspecified.
    std::vector<fs::path> partial;
    for (const auto& entry : fs::directory_iterator(backupsDir, error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && name.ends_with(".db.partial"))
            partial.push_back(entry.path());
    }
    for (const fs::path& path : partial) {
        std::error_code removed;
        fs::remove(path, removed);
        if (removed)
            log.Error("Could not remove the unfinished backup \"" + path.string() +
                      "\": " + removed.message());
        else
            log.Info("Removed the unfinished backup \"" + path.string() + "\"");
    }
}

std::optional<fs::path> BackUpStore(const fs::path& storePath, const fs::path& backupsDir, Log& log,
                                    const ProgressTest& holdsProgress) {
    sqlite::Database db;
    bool journalIgnored = false;
    if (Failure failure = sqlite::OpenForReading(storePath.string(), db, journalIgnored)) {
        // OpenForReading reports a missing file with this code. There is nothing to back up then,
        // so it passes without a log line.
        if (failure.code != SQLITE_CANTOPEN)
            log.Error("Could not back up the save \"" + storePath.string() +
                      "\": " + failure.reason);
        return std::nullopt;
    }
    return BackUpDatabase(db.get(), storePath, backupsDir, log, std::time(nullptr), holdsProgress);
}

// Newest first, which FindBackupToRestore and Prune rely on. A folder that does not exist gives an
// empty list, and files whose names do not parse are left out.
std::vector<StoreBackup> ListBackups(const fs::path& storePath, const fs::path& backupsDir) {
    std::vector<StoreBackup> backups;
    std::error_code error;
    const std::string prefix = Prefix(storePath);
    for (const auto& entry : fs::directory_iterator(backupsDir, error)) {
        if (!entry.is_regular_file(error)) continue;
        if (auto backup = ParseName(entry.path(), prefix)) backups.push_back(std::move(*backup));
    }
    std::sort(backups.begin(), backups.end(), [](const StoreBackup& a, const StoreBackup& b) {
        return a.time != b.time ? a.time > b.time : a.sequence > b.sequence;
    });
    return backups;
}

// Only decides; the caller deletes. A backup stays if it is among the newest kNewestBackupsKept,
// is the newest of a recent day, or is `alwaysKept`.
std::vector<fs::path> BackupsToRemove(std::vector<StoreBackup> backups, std::time_t now,
                                      const fs::path& alwaysKept) {
    // Sorted again because the caller's list need not be in order: after the clock was set back,
    // the backup just added can be older than those behind it.
    std::sort(backups.begin(), backups.end(), [](const StoreBackup& a, const StoreBackup& b) {
        return a.time != b.time ? a.time > b.time : a.sequence > b.sequence;
    });
    const std::time_t today = now / kSecondsPerDay;
    std::set<std::time_t> daysKept;
    std::vector<fs::path> removed;
    for (std::size_t i = 0; i < backups.size(); ++i) {
        const std::time_t day = backups[i].time / kSecondsPerDay;
        // Today has a difference of 0, so exactly kDailyBackupDays days qualify, today included. A
        // backup dated after today gets no daily place.
        const bool recentDay = day <= today && today - day < kDailyBackupDays;
        // The insert succeeds once per day, and the order makes that the day's newest backup. It
        // also runs for those kept by position, so a day they already cover does not keep a second
        // one.
        const bool firstOfDay = recentDay && daysKept.insert(day).second;
        const bool kept = !alwaysKept.empty() && backups[i].path == alwaysKept;
        if (i >= static_cast<std::size_t>(kNewestBackupsKept) && !firstOfDay && !kept)
            removed.push_back(backups[i].path);
    }
    return removed;
}

std::optional<StoreBackup> FindBackupToRestore(const fs::path& storePath,
                                               const fs::path& backupsDir, Log& log,
                                               const ProgressTest& holdsProgress) {
    std::optional<StoreBackup> newestSound;
    for (const StoreBackup& backup : ListBackups(storePath, backupsDir)) {
        const BackupLook look = LookAt(backup.path, holdsProgress, log);
        if (!look.sound) {
            log.Error("Backup \"" + backup.path.string() + "\" does not open sound (" + look.why +
                      "); trying an older one");
            continue;
        }
        // Progress outweighs age: if the newest is sound without progress, the next is damaged and
        // the third holds progress, the third is returned. The newest sound one is used only when
        // none holds progress.
        if (look.progress) return backup;
        if (!newestSound) newestSound = backup;
    }
    return newestSound;
}

// The backup is copied, not moved, so it remains available if the restored store is lost again.
bool RestoreBackup(const StoreBackup& backup, const fs::path& storePath, Log& log) {
    const fs::path restoring = storePath.string() + ".restoring";
    std::error_code error;
    // Copied beside the store first, so that the final rename stays in one folder and an
    // interrupted copy never sits under the store's name. Overwriting clears what such an
    // interruption left behind.
    fs::copy_file(backup.path, restoring, fs::copy_options::overwrite_existing, error);
    // Replaces whatever is at `storePath`, so a file worth keeping has to be moved aside before
    // this call.
    if (!error) fs::rename(restoring, storePath, error);
    if (!error) return true;
    std::error_code ignored;
    fs::remove(restoring, ignored);
    log.Error("Could not copy the backup \"" + backup.path.string() +
              "\" into place: " + error.message());
    return false;
}

// Local time, for the log and the player's notice, so it can differ from the UTC stamp in the
// backup's name.
std::string BackupTimeText(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

}  // namespace engine
