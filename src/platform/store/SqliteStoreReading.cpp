/*
 * Reads a store file through read-only connections and turns its rows into typed values.
 * ReadStoreFile drives the whole look: OpenForReading picks a way to open that creates nothing
 * beside the file, CheckSchema accepts the layout, ReadRows collects the valid rows, and the quick
 * check comes last. Failures of the file stop this sequence, while a bad row is only logged and
 * skipped.
 */
#include "platform/store/SqliteStoreReading.h"

#include <climits>
#include <cstdio>
#include <filesystem>

#include "platform/engine/Log.h"

namespace engine::sqlite {

namespace {

namespace fs = std::filesystem;

// An error while looking counts as "not there", so no exception leaves this function.
bool Exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

// "file:" URI of a path: the characters a URI gives a meaning to are escaped.
std::string FileUri(const std::string& path, const char* parameters) {
    // For example "a#1?.db" becomes "file:a%231%3F.db"; unescaped, the name would be cut at '#' or
    // '?', and the parameters appended after it would be misread.
    std::string uri = "file:";
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            // Room for '%', two hex digits and the closing zero.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    return uri + parameters;
}

Failure OpenUri(const std::string& uri, Database& db) {
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    // Taken over before the result is looked at, because a failed open can still hand back a
    // connection that must be closed and that holds the error message.
    db.reset(raw);
    if (rc != SQLITE_OK) return FailureOf(raw, rc);
    // Reading the schema is the first real access to the file: it reports a file that is no
    // database here rather than at the first query.
    return Execute(raw, "SELECT count(*) FROM sqlite_schema");
}

// Numbers are shown in full, but a text or blob only by its type, so its content does not reach
// the log.
std::string Describe(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_NULL:
            return "NULL";
        case SQLITE_INTEGER:
            return "int " + std::to_string(sqlite3_column_int64(row, column));
        case SQLITE_FLOAT:
            return "real " + std::to_string(sqlite3_column_double(row, column));
        case SQLITE_TEXT:
            return "text";
        default:
            return "blob";
    }
}

// The key's value, or why there is none.
bool ReadValue(sqlite3_stmt* row, SqlitePreferences::Value& value, std::string& why) {
    const int kind = sqlite3_column_int(row, 1);
    if (sqlite3_column_type(row, 1) != SQLITE_INTEGER || (kind != kIntKind && kind != kTextKind)) {
        why = "unknown kind " + Describe(row, 1);
        return false;
    }
    // The kind alone decides which value column counts; the other one is not looked at.
    const int column = kind == kIntKind ? 2 : 3;
    const int wanted = kind == kIntKind ? SQLITE_INTEGER : SQLITE_TEXT;
    // SQLite's column functions convert silently, so without this test a NULL in int_value would
    // load as a genuine 0.
    if (sqlite3_column_type(row, column) != wanted) {
        why = Describe(row, column) + " where " + (kind == kIntKind ? "an int" : "a text") +
              " belongs";
        return false;
    }
    if (kind == kTextKind) {
        value = ColumnText(row, 3);
        return true;
    }
    // Fetched as 64 bits so that the range can be tested before narrowing: 3000000000 is refused
    // here, where a 32-bit read would wrap it to a negative number.
    const sqlite3_int64 number = sqlite3_column_int64(row, 2);
    if (number < INT_MIN || number > INT_MAX) {
        why = "int " + std::to_string(number) + " is beyond the 32-bit range";
        return false;
    }
    value = static_cast<int>(number);
    return true;
}

}  // namespace

Failure OpenForReading(const std::string& path, Database& db, bool& journalIgnored) {
    journalIgnored = false;
    if (!Exists(path)) return {SQLITE_CANTOPEN, "no such file"};
    const bool journal = Exists(path + "-wal");
    if (journal && Exists(path + "-shm")) {
        // The journal's index is only read, never rebuilt or created.
        Failure failure = OpenUri(FileUri(path, "?mode=ro&readonly_shm=1"), db);
        // Damage is final. Any other failure, such as an index that cannot be used, falls through
        // to the second way of opening, which replaces this connection in `db`.
        if (!failure || IsDamage(failure)) return failure;
    }
    // Without a journal the file alone is the whole store; read it as a file that cannot change.
    journalIgnored = journal;
    return OpenUri(FileUri(path, "?immutable=1"), db);
}

// Appends to `rows` without clearing it. The handler returns success for a bad row too, so the
// scan goes on to the next one.
Failure ReadRows(sqlite3* db, SqlitePreferences::Rows& rows, const std::string& path, Log& log) {
    return Query(db, "SELECT key, kind, int_value, text_value FROM prefs", [&](sqlite3_stmt* row) {
        SqlitePreferences::Value value;
        std::string why;
        // Possible despite the primary key: SQLite lets a key that is not an INTEGER PRIMARY KEY
        // be NULL, and a blob keeps its type in a TEXT column.
        if (sqlite3_column_type(row, 0) != SQLITE_TEXT) {
            log.Error("Save store \"" + path + "\" has a row without a key; it is ignored");
        } else if (!ReadValue(row, value, why)) {
            log.Error("Saved key \"" + ColumnText(row, 0) + "\" in \"" + path +
                      "\" holds no valid value (" + why + "); it takes its default");
        } else {
            rows.emplace_back(ColumnText(row, 0), std::move(value));
        }
        return Failure{};
    });
}

}  // namespace engine::sqlite

namespace engine::sqlite {

Failure ReadStoreFile(const std::string& path, SqlitePreferences::Rows& rows, Log& log,
                      bool& journalIgnored) {
    Database db;
    Failure failure = OpenForReading(path, db, journalIgnored);
    if (!failure) failure = CheckSchema(db.get(), true);
    // CheckSchema was told to accept a file without the table, but a SELECT from it would fail, so
    // ReadRows runs only when the table exists.
    const bool hasTable =
        !failure && sqlite3_table_column_metadata(db.get(), "main", "prefs", "key", nullptr,
                                                  nullptr, nullptr, nullptr, nullptr) == SQLITE_OK;
    if (hasTable) failure = ReadRows(db.get(), rows, path, log);
    // Last, so that `rows` is already filled when the check finds damage; an earlier failure is
    // kept as the reason.
    if (!failure) failure = CheckQuickly(db.get());
    return failure;
}

}  // namespace engine::sqlite
