/*
 * Runs SQL for the store code and judges whether a database is the store's own, sound one. The
 * checks go through Query, so an SQLite error and a row handler's refusal reach the caller in the
 * same form. Findings that SQLite does not raise as errors, such as a bad quick_check verdict or a
 * foreign table, get codes that IsDamage recognises, and callers use that to choose between
 * setting a file aside and leaving it alone.
 */
#include "platform/store/SqliteQuery.h"

namespace engine::sqlite {

namespace {
// PRAGMA table_info(prefs) of the store's table, one "name type pk" per column.
constexpr const char* kExpectedColumns =
    "key TEXT 1,kind INTEGER 0,int_value INTEGER 0,text_value TEXT 0";
// Not an SQLite code: a sound database whose table is not the store's.
constexpr int kNotOurTable = SQLITE_FORMAT;
// Must stay in step with kExpectedColumns: a table made here that differs from it would be taken
// for damage by CheckSchema at the next open.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER, int_value INTEGER, text_value TEXT)";
}  // namespace

Failure FailureOf(sqlite3* db, int rc) {
    // Without a connection there is only the general text for the code. The message is copied into
    // `reason`, so it outlives the connection.
    return {rc, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
}

bool IsDamage(const Failure& failure) {
    // The low byte of an extended code is its primary code: SQLITE_CORRUPT_INDEX is 779, and 779 &
    // 0xff gives 11, SQLITE_CORRUPT.
    const int primary = failure.code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == kNotOurTable;
}

Failure DamageFailure(std::string reason) { return {SQLITE_CORRUPT, std::move(reason)}; }

Failure Prepare(sqlite3* db, const char* sql, Statement& out) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    out.reset(raw);
    return rc == SQLITE_OK ? Failure{} : FailureOf(db, rc);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // The length is asked for after the text, so it counts the bytes of the converted text, and
    // zero bytes inside it are kept. A NULL column gives an empty string.
    return text ? std::string(text,
                              static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

Failure Execute(sqlite3* db, const char* sql) {
    return Query(db, sql, [](sqlite3_stmt*) { return Failure{}; });
}

Failure CheckQuickly(sqlite3* db) {
    std::string verdict;
    Failure failure = Query(db, "PRAGMA quick_check", [&](sqlite3_stmt* row) {
        // A sound database yields the single row "ok"; otherwise the first problem is enough for
        // the reason.
        if (verdict.empty()) verdict = ColumnText(row, 0);
        return Failure{};
    });
    if (failure) return failure;
    return verdict == "ok" ? Failure{} : DamageFailure("integrity check failed: " + verdict);
}

Failure CheckSchema(sqlite3* db, bool missingIsFine) {
    std::string columns;
    Failure failure = Query(db, "PRAGMA table_info(prefs)", [&](sqlite3_stmt* row) {
        if (!columns.empty()) columns += ',';
        columns += ColumnText(row, 1) + ' ' + ColumnText(row, 2) + ' ' + ColumnText(row, 5);
        return Failure{};
    });
    if (failure) return failure;
    // A missing table yields no rows, hence an empty `columns`.
    if (columns == kExpectedColumns || (missingIsFine && columns.empty())) return {};
    return {kNotOurTable, "unexpected table layout: " + columns};
}

Failure PrepareStoreTable(sqlite3* db) {
    constexpr int kNamesShown = 3;
    std::string others;
    int otherCount = 0;
    bool hasTable = false;
    Failure failure =
        Query(db, "SELECT name FROM sqlite_schema WHERE type = 'table'", [&](sqlite3_stmt* row) {
            const std::string name = ColumnText(row, 0);
            if (name == "prefs") {
                // Once the store's table is there, other tables beside it are not held against the
                // file.
                hasTable = true;
            } else if (++otherCount <= kNamesShown) {
                others += (others.empty() ? "" : ", ") + name;
            }
            return Failure{};
        });
    if (failure) return failure;
    if (hasTable) return CheckSchema(db);
    // With five other tables, three are named and this mark stands for the other two.
    if (otherCount > kNamesShown) others += ", …";
    if (otherCount > 0)
        return {kNotOurTable, "it holds other tables (" + others + ") but not the game's"};
    return Execute(db, kCreateTable);
}

}  // namespace engine::sqlite
