// Opening the save database. Only a file SQLite finds damaged, or one of other tables, is moved
// aside, and then the newest sound backup with progress takes its place; a store that is missing
// or holds no keys while a backup holds some was lost, and that backup takes its place too. Any
// other failure (a full disk, an I/O error, a file or folder that cannot be written) leaves the
// file exactly as it is: the game plays from what it holds and keeps trying to save, so nothing the
// player earned is set aside for a passing fault.
#include <sqlite3.h>

#include <ctime>
#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/engine/Log.h"
#include "platform/store/SqlitePreferences.h"
#include "platform/store/SqliteQuery.h"
#include "platform/store/SqliteStoreReading.h"
#include "platform/store/StoreBackups.h"

namespace engine {

namespace {

namespace fs = std::filesystem;
using sqlite::Failure;
using Connection = SqlitePreferences::Connection;
using Rows = SqlitePreferences::Rows;

// Long enough to ride out a reader in another process, short enough not to freeze a frame.
constexpr int kBusyTimeoutMs = 250;

// The journal is cut back to this size after a checkpoint, and a checkpoint runs once it holds
// this many pages: a save of a few pages never leaves megabytes of journal on a nearly full disk.
constexpr const char* kJournalSizeLimit = "PRAGMA journal_size_limit=262144";
constexpr const char* kCheckpointPages = "PRAGMA wal_autocheckpoint=32";

bool Exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

// Opens `path` for writing with its statements ready; `check` also runs the quick check.
Failure OpenWritable(const std::string& path, Connection& connection, bool check) {
    sqlite3* raw = nullptr;
    int rc =
        sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    connection.db.reset(raw);
    sqlite3* db = raw;
    if (rc != SQLITE_OK) return sqlite::FailureOf(db, rc);
    // Until the file is known to be a sound store, closing must not merge a journal into it: a
    // damaged file is set aside exactly as it was found.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // The file or its folder forbids writing: SQLite fell back to reading it.
    if (sqlite3_db_readonly(db, "main") == 1)
        return {SQLITE_READONLY, "the file cannot be written"};
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    if (Failure f = sqlite::Execute(db, "PRAGMA journal_mode=WAL")) return f;
    if (Failure f = sqlite::Execute(db, "PRAGMA synchronous=NORMAL")) return f;
    if (Failure f = sqlite::Execute(db, kJournalSizeLimit)) return f;
    if (Failure f = sqlite::Execute(db, kCheckpointPages)) return f;
    if (check) {
        if (Failure f = sqlite::CheckQuickly(db)) return f;
    }
    if (Failure f = sqlite::PrepareStoreTable(db)) return f;
    if (Failure f = sqlite::Prepare(db, "BEGIN IMMEDIATE", connection.begin)) return f;
    if (Failure f = sqlite::Prepare(db, "COMMIT", connection.commit)) return f;
    if (Failure f = sqlite::Prepare(db, "ROLLBACK", connection.rollback)) return f;
    // A changed key is updated in its row, where a replace would delete the row and insert it
    // again (two pages written, the table's and its key index's, at every save).
    if (Failure f = sqlite::Prepare(db,
                                    "INSERT INTO prefs(key, kind, int_value, text_value) "
                                    "VALUES(?1, ?2, ?3, ?4) ON CONFLICT(key) DO UPDATE SET "
                                    "kind = excluded.kind, int_value = excluded.int_value, "
                                    "text_value = excluded.text_value",
                                    connection.upsert))
        return f;
    if (Failure f = sqlite::Prepare(db, "DELETE FROM prefs WHERE key = ?1", connection.erase))
        return f;
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return {};
}

// Renames the database (with its journal files) to "<name>.damaged-<n>", the first n not taken.
// The new name, or nothing when the rename failed (`error` says why).
std::optional<std::string> MoveAside(const std::string& path, std::error_code& error) {
    std::string aside;
    for (int n = 1;; ++n) {
        aside = path + ".damaged-" + std::to_string(n);
        if (!fs::exists(fs::symlink_status(aside, error))) break;
    }
    fs::rename(path, aside, error);
    if (error) return std::nullopt;
    for (const char* journal : {"-wal", "-shm"}) {
        std::error_code ignored;
        if (fs::exists(path + journal, ignored))
            fs::rename(path + journal, aside + journal, ignored);
    }
    return aside;
}

// What was found before the first attempt, so that a failed attempt removes only what it made.
struct FilesBefore {
    explicit FilesBefore(const std::string& path)
        : path(path), store(Exists(path)), wal(Exists(path + "-wal")), shm(Exists(path + "-shm")) {
        std::error_code ignored;
        if (store) emptyStore = fs::file_size(path, ignored) == 0;
    }
    // A failed open may have left an empty file where there was none.
    void RemoveEmptyLeftovers() const {
        std::error_code ignored;
        if (!store && fs::file_size(path, ignored) == 0) fs::remove(path, ignored);
        if (!wal && fs::file_size(path + "-wal", ignored) == 0) fs::remove(path + "-wal", ignored);
        if (!shm && !Exists(path)) fs::remove(path + "-shm", ignored);
    }
    // Removes what an open made where there was no store.
    void RemoveMadeStore() const {
        std::error_code ignored;
        if (store) return;
        fs::remove(path, ignored);
        if (!wal) fs::remove(path + "-wal", ignored);
        if (!shm) fs::remove(path + "-shm", ignored);
    }
    std::string path;
    bool store, wal, shm;
    bool emptyStore = false;  // a file of 0 bytes
};

class StoreOpening {
public:
    StoreOpening(const std::string& path, Log& log, const StoreOptions& options)
        : path_(path), log_(log), options_(options), before_(path) {}

    std::unique_ptr<Preferences> Open() {
        std::error_code error;
        if (fs::path parent = fs::path(path_).parent_path(); !parent.empty()) {
            fs::create_directories(parent, error);
            if (error) return CannotSave(Rows{}, "cannot create its folder: " + error.message());
        }
        if (!options_.backupsDir.empty()) RemovePartialBackups(path_, options_.backupsDir, log_);
        Connection connection;
        Rows rows;
        Failure failure = OpenWritable(path_, connection, true);
        if (!failure) failure = sqlite::ReadRows(connection.db.get(), rows, path_, log_);
        if (!failure) {
            if (rows.empty()) {
                if (auto restored = RestoreLost(connection)) return restored;
            }
            if (!options_.backupsDir.empty())
                BackUpDatabase(connection.db.get(), path_, options_.backupsDir, log_,
                               std::time(nullptr), options_.holdsProgress);
            return Made(std::move(connection), std::move(rows));
        }
        connection = {};
        if (sqlite::IsDamage(failure)) return Repair(failure);
        before_.RemoveEmptyLeftovers();
        return PlayReadOnly(failure);
    }

private:
    std::unique_ptr<Preferences> Made(Connection connection, Rows rows,
                                      SqlitePreferences::Setup setup = {}) {
        setup.steadySeconds = options_.steadySeconds;
        setup.afterCommit = options_.afterCommit;
        setup.notices.insert(setup.notices.begin(), options_.notices.begin(),
                             options_.notices.end());
        setup.copyFails = options_.copyFails;
        return std::make_unique<SqlitePreferences>(std::move(connection), std::move(rows), path_,
                                                   log_, std::move(setup));
    }

    // The file could not be opened for writing: play from what it holds, if it can be read.
    std::unique_ptr<Preferences> PlayReadOnly(const Failure& writing) {
        const std::string why = writing.reason;
        if (!before_.store) return CannotSave(Rows{}, why);
        Rows rows;
        bool journalIgnored = false;
        Failure failure = sqlite::ReadStoreFile(path_, rows, log_, journalIgnored);
        if (failure && sqlite::IsDamage(failure)) return Repair(failure);
        if (failure) {
            return Unsaved("Save store " + Quoted(path_) + " cannot be written (" + why +
                               ") nor read (" + failure.reason +
                               "); it is left as it is and this session's progress will not be "
                               "saved",
                           why);
        }
        if (journalIgnored) {
            return Unsaved("Save store " + Quoted(path_) + " cannot be written (" + why +
                               ") and its journal cannot be read; playing from the file alone, "
                               "this session's progress will not be saved",
                           why, std::move(rows));
        }
        return CannotSave(std::move(rows), why);
    }

    // Plays from `rows` and tries to open the file for writing again at each save. A file that
    // did not exist may only be written while it holds no keys this session never read.
    std::unique_ptr<Preferences> CannotSave(Rows rows, const std::string& why) {
        log_.Error("Cannot save to " + Quoted(path_) + " (" + why +
                   "); the file is left as it is, the game plays from what it holds and keeps "
                   "trying to save");
        const bool wasEmpty = rows.empty() && !before_.store;
        SqlitePreferences::Setup setup;
        setup.notices.push_back({StoreNotice::Kind::kCannotSave, why});
        setup.reopen = [path = path_, wasEmpty](Connection& connection) -> std::string {
            std::error_code ignored;
            fs::create_directories(fs::path(path).parent_path(), ignored);
            const FilesBefore before(path);
            Connection fresh;
            Failure failure = OpenWritable(path, fresh, false);
            if (!failure && wasEmpty) {
                sqlite3_stmt* any = nullptr;
                sqlite3_prepare_v2(fresh.db.get(), "SELECT 1 FROM prefs", -1, &any, nullptr);
                sqlite::Statement statement(any);
                if (sqlite3_step(any) == SQLITE_ROW)
                    failure = {SQLITE_CANTOPEN, "the file now holds keys this session never read"};
            }
            if (failure) {
                fresh = {};
                before.RemoveEmptyLeftovers();
                return failure.reason;
            }
            connection = std::move(fresh);
            return {};
        };
        return Made(Connection{}, std::move(rows), std::move(setup));
    }

    // Plays from `rows` without ever writing.
    std::unique_ptr<Preferences> Unsaved(const std::string& line, const std::string& why,
                                         Rows rows = {}) {
        log_.Error(line);
        SqlitePreferences::Setup setup;
        setup.notices.push_back({StoreNotice::Kind::kCannotSave, why});
        return Made(Connection{}, std::move(rows), std::move(setup));
    }

    // The file is damaged: set it aside, then start from the newest sound backup or afresh.
    std::unique_ptr<Preferences> Repair(const Failure& damage) {
        const std::string found =
            "Save store " + Quoted(path_) + " is damaged or unreadable (" + damage.reason + ")";
        std::error_code error;
        std::optional<std::string> aside = MoveAside(path_, error);
        if (!aside)
            return Unsaved(found + " and could not be moved aside: " + error.message() +
                               "; this session's progress will not be saved",
                           damage.reason);
        return ReplaceWith(found + "; moved it to " + Quoted(*aside) + " and", NewestBackup(),
                           StoreNotice::Kind::kRestoredDamaged);
    }

    // A store without keys while a backup holds some was lost (deleted, cut to 0 bytes, its table
    // emptied or dropped) rather than never played: the backup takes its place. Nothing when there
    // is no backup, and the store opened in `connection` is a new game.
    std::unique_ptr<Preferences> RestoreLost(Connection& connection) {
        std::optional<StoreBackup> backup = NewestBackup();
        if (!backup) return nullptr;
        connection = {};
        const std::string found = "Save store " + Quoted(path_) +
                                  (!before_.store       ? " is missing"
                                   : before_.emptyStore ? " is empty (0 bytes)"
                                                        : " holds no saved keys");
        if (!before_.store) {
            before_.RemoveMadeStore();
            return ReplaceWith(found + ";", std::move(backup), StoreNotice::Kind::kRestoredMissing);
        }
        std::error_code error;
        std::optional<std::string> aside = MoveAside(path_, error);
        if (!aside)
            return Unsaved(found + " and could not be moved aside for the backup of " +
                               BackupTimeText(backup->time) + ": " + error.message() +
                               "; this session's progress will not be saved",
                           error.message());
        return ReplaceWith(found + "; moved it to " + Quoted(*aside) + " and", std::move(backup),
                           StoreNotice::Kind::kRestoredMissing);
    }

    std::optional<StoreBackup> NewestBackup() {
        if (options_.backupsDir.empty()) return std::nullopt;
        return FindBackupToRestore(path_, options_.backupsDir, log_, options_.holdsProgress);
    }

    // The store, set aside or missing as `found` says, is replaced by `backup` or by a fresh one;
    // a restored backup tells the player with a notice of `restored`'s kind.
    std::unique_ptr<Preferences> ReplaceWith(const std::string& found,
                                             std::optional<StoreBackup> backup,
                                             StoreNotice::Kind restored) {
        if (backup && !RestoreBackup(*backup, path_, log_)) backup.reset();
        Connection connection;
        Rows rows;
        Failure failure = OpenWritable(path_, connection, true);
        if (!failure) failure = sqlite::ReadRows(connection.db.get(), rows, path_, log_);
        if (failure)
            return Unsaved(found + " cannot start another one: " + failure.reason +
                               "; this session's progress will not be saved",
                           failure.reason);
        SqlitePreferences::Setup setup;
        if (backup) {
            const std::string when = BackupTimeText(backup->time);
            log_.Error(found + " restored the backup of " + when + " (" +
                       Quoted(backup->path.string()) + ")");
            setup.notices.push_back({restored, when});
        } else {
            log_.Error(found + " started a fresh one");
        }
        return Made(std::move(connection), std::move(rows), std::move(setup));
    }

    const std::string& path_;
    Log& log_;
    const StoreOptions& options_;
    FilesBefore before_;
};

}  // namespace

std::unique_ptr<Preferences> OpenSqlitePreferences(const std::string& databasePath, Log& log,
                                                   const StoreOptions& options) {
    return StoreOpening(databasePath, log, options).Open();
}

StoreReading ReadSqlitePreferences(const std::string& databasePath, Log& log) {
    StoreReading reading;
    Rows rows;
    bool journalIgnored = false;
    Failure failure = sqlite::ReadStoreFile(databasePath, rows, log, journalIgnored);
    if (failure) {
        reading.damaged = sqlite::IsDamage(failure);
        reading.problem = "Save store " + Quoted(databasePath) +
                          (reading.damaged ? " is damaged (" : " cannot be read (") +
                          failure.reason + ")";
    } else if (journalIgnored) {
        reading.problem = "The journal of the save store " + Quoted(databasePath) +
                          " cannot be read without changing it; its latest saves are not shown";
    }
    reading.keys = std::make_unique<SqlitePreferences>(Connection{}, std::move(rows), databasePath,
                                                       log, SqlitePreferences::Setup{});
    return reading;
}

}  // namespace engine
