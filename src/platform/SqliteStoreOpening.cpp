// Opening the save database: check that the file is a sound preference store, and when it is not,
// move it aside and start fresh so the game always starts.
#include <sqlite3.h>

#include <climits>
#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/Log.h"
#include "platform/MemoryPreferences.h"
#include "platform/SqlitePreferences.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// Long enough to ride out a reader in another process, short enough not to freeze a frame.
constexpr int kBusyTimeoutMs = 250;

// IF NOT EXISTS leaves an existing prefs table as it is, whatever its columns, which is why
// CheckSchema runs afterwards. A change to the columns here must be made in kExpectedColumns too,
// or every store would fail that check.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY, kind INTEGER, int_value INTEGER, text_value TEXT)";
// PRAGMA table_info(prefs) of that table, one "name type pk" per column.
constexpr const char* kExpectedColumns =
    "key TEXT 1,kind INTEGER 0,int_value INTEGER 0,text_value TEXT 0";

// True when something went wrong, so a caller can test and return it in one line. The code later
// decides whether the file is left in place or moved aside.
struct Failure {
    int code = SQLITE_OK;
    std::string reason;
    explicit operator bool() const { return code != SQLITE_OK; }
};

// The message of a connection is overwritten by later calls on it, so it is copied into the result
// at once. Without a connection, the general text for the code is used.
Failure SqliteFailure(sqlite3* db, int rc) {
    return {rc, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
}

// Bad content gets the code SQLITE_CORRUPT, so it is handled like damage that SQLite finds itself
// and never like a busy file.
Failure DataFailure(std::string reason) { return {SQLITE_CORRUPT, std::move(reason)}; }

Failure Prepare(sqlite3* db, const char* sql, sqlite::Statement& out) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    out.reset(raw);
    return rc == SQLITE_OK ? Failure{} : SqliteFailure(db, rc);
}

// Runs `sql` and hands each result row to `row`.
template <typename RowHandler>
Failure Query(sqlite3* db, const char* sql, RowHandler&& row) {
    sqlite::Statement statement;
    if (Failure failure = Prepare(db, sql, statement)) return failure;
    int rc;
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
        // A failure from the handler ends the query at that row; the statement is released on
        // return.
        if (Failure failure = row(statement.get())) return failure;
    }
    return rc == SQLITE_DONE ? Failure{} : SqliteFailure(db, rc);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // The length is asked for after the text, since fetching the text may convert the value. Using
    // it keeps any zero bytes inside the string; a NULL column becomes an empty string.
    return text ? std::string(text,
                              static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

Failure CheckIntegrity(sqlite3* db) {
    std::string verdict;
    Failure failure = Query(db, "PRAGMA integrity_check", [&](sqlite3_stmt* row) {
        // A sound database yields the single row "ok"; otherwise the first problem found is kept
        // for the report.
        if (verdict.empty()) verdict = ColumnText(row, 0);
        return Failure{};
    });
    if (failure) return failure;
    return verdict == "ok" ? Failure{} : DataFailure("integrity check failed: " + verdict);
}

Failure CheckSchema(sqlite3* db) {
    std::string columns;
    Failure failure = Query(db, "PRAGMA table_info(prefs)", [&](sqlite3_stmt* row) {
        if (!columns.empty()) columns += ',';
        // Columns 1, 2 and 5 of table_info are the name, the type and the primary key position, so
        // the first column gives "key TEXT 1".
        columns += ColumnText(row, 1) + ' ' + ColumnText(row, 2) + ' ' + ColumnText(row, 5);
        return Failure{};
    });
    if (failure) return failure;
    return columns == kExpectedColumns ? Failure{}
                                       : DataFailure("unexpected table layout: " + columns);
}

Failure ReadRow(sqlite3_stmt* row, SqlitePreferences::Rows& rows) {
    std::string key = ColumnText(row, 0);
    int kind = sqlite3_column_int(row, 1);
    // SQLite can store any type in these columns, so the actual type is checked beside the kind. A
    // number outside int, such as 2147483648, falls through to the failure below, and one such row
    // rejects the whole store.
    if (kind == sqlite::kIntKind && sqlite3_column_type(row, 2) == SQLITE_INTEGER) {
        sqlite3_int64 number = sqlite3_column_int64(row, 2);
        if (number >= INT_MIN && number <= INT_MAX) {
            rows.emplace_back(std::move(key), static_cast<int>(number));
            return {};
        }
    } else if (kind == sqlite::kTextKind && sqlite3_column_type(row, 3) == SQLITE_TEXT) {
        rows.emplace_back(std::move(key), ColumnText(row, 3));
        return {};
    }
    return DataFailure("no valid value for key \"" + key + "\"");
}

// Opens `path` and checks it is a sound preference store; on success `connection` is ready for
// writing and `rows` holds every stored key.
Failure OpenChecked(const std::string& path, SqlitePreferences::Connection& connection,
                    SqlitePreferences::Rows& rows) {
    sqlite3* raw = nullptr;
    int rc =
        sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually hands back a connection even when opening fails, and it must still be closed,
    // so it gets its owner before the result is checked.
    connection.db.reset(raw);
    sqlite3* db = raw;
    if (rc != SQLITE_OK) return SqliteFailure(db, rc);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    auto ignoreRows = [](sqlite3_stmt*) { return Failure{}; };
    if (Failure f = Query(db, "PRAGMA journal_mode=WAL", ignoreRows)) return f;
    if (Failure f = Query(db, "PRAGMA synchronous=NORMAL", ignoreRows)) return f;
    // Comes before the table is created, so a file that fails gets no new table. A newly created,
    // empty file passes.
    if (Failure f = CheckIntegrity(db)) return f;
    if (Failure f = Query(db, kCreateTable, ignoreRows)) return f;
    if (Failure f = CheckSchema(db)) return f;
    // ReadRow takes the columns by position, so the order in this SELECT must match it.
    if (Failure f = Query(db, "SELECT key, kind, int_value, text_value FROM prefs",
                          [&](sqlite3_stmt* row) { return ReadRow(row, rows); }))
        return f;
    if (Failure f = Prepare(db, "BEGIN IMMEDIATE", connection.begin)) return f;
    if (Failure f = Prepare(db, "COMMIT", connection.commit)) return f;
    if (Failure f = Prepare(db, "ROLLBACK", connection.rollback)) return f;
    if (Failure f = Prepare(db,
                            "INSERT OR REPLACE INTO prefs(key, kind, int_value, text_value) "
                            "VALUES(?1, ?2, ?3, ?4)",
                            connection.upsert))
        return f;
    return Prepare(db, "DELETE FROM prefs WHERE key = ?1", connection.erase);
}

// Renames the database (with its journal files) to "<name>.damaged-<n>", the first n not taken.
// The new name, or nothing when the rename failed (`error` says why).
std::optional<std::string> MoveAside(const std::string& path, std::error_code& error) {
    std::string aside;
    for (int n = 1;; ++n) {
        aside = path + ".damaged-" + std::to_string(n);
        // symlink_status does not follow links, so even a dangling link counts as a taken name.
        // With "-1" and "-2" present, the result ends in "-3".
        if (!fs::exists(fs::symlink_status(aside, error))) break;
    }
    fs::rename(path, aside, error);
    if (error) return std::nullopt;
    // The "-wal" file can hold commits not yet in the main file, so it belongs with the moved
    // database and not beside the fresh one.
    for (const char* journal : {"-wal", "-shm"}) {
        std::error_code ignored;
        if (fs::exists(path + journal, ignored))
            fs::rename(path + journal, aside + journal, ignored);
    }
    return aside;
}

// The last resort of each failed opening: the game runs on a store in memory, and the log says
// that progress is lost at exit.
std::unique_ptr<Preferences> PlayWithoutSaving(Log& log, const std::string& problem) {
    log.Error(problem + "; this session's progress will not be saved");
    return MakeMemoryPreferences();
}

}  // namespace

std::unique_ptr<Preferences> OpenSqlitePreferences(const std::string& databasePath, Log& log) {
    const std::string quoted = "\"" + databasePath + "\"";
    std::error_code error;
    if (fs::path parent = fs::path(databasePath).parent_path(); !parent.empty()) {
        fs::create_directories(parent, error);
        if (error)
            return PlayWithoutSaving(
                log, "Cannot create the save folder for " + quoted + ": " + error.message());
    }
    SqlitePreferences::Connection connection;
    SqlitePreferences::Rows rows;
    Failure failure = OpenChecked(databasePath, connection, rows);
    if (!failure)
        return std::make_unique<SqlitePreferences>(std::move(connection), std::move(rows),
                                                   databasePath, log);

    // Closes the failed connection before its file is renamed. The rows read before the failure go
    // too, so that the second opening starts from an empty list.
    connection = {};
    rows.clear();
    // A locked file may be perfectly sound, so it stays where it is instead of being moved away
    // from the program using it.
    if (failure.code == SQLITE_BUSY || failure.code == SQLITE_LOCKED)
        return PlayWithoutSaving(
            log, "Save store " + quoted + " is in use by another program (" + failure.reason + ")");
    // With no file at the path, for instance because it could not be created, there is nothing to
    // move aside.
    if (!fs::exists(databasePath, error))
        return PlayWithoutSaving(log, "Cannot open save store " + quoted + ": " + failure.reason);

    const std::string damage =
        "Save store " + quoted + " is damaged or unreadable (" + failure.reason + ")";
    std::optional<std::string> aside = MoveAside(databasePath, error);
    if (!aside)
        return PlayWithoutSaving(log, damage + " and could not be moved aside: " + error.message());
    // The old path is free now, so the same call creates a new database there and puts it through
    // the same checks.
    if (Failure fresh = OpenChecked(databasePath, connection, rows))
        return PlayWithoutSaving(log, damage + "; moved it to \"" + *aside +
                                          "\" but cannot start a fresh one: " + fresh.reason);
    log.Error(damage + "; moved it to \"" + *aside + "\" and started a fresh one");
    return std::make_unique<SqlitePreferences>(std::move(connection), std::move(rows), databasePath,
                                               log);
}

}  // namespace engine
