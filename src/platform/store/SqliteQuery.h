#pragma once
// Small helpers over the SQLite C API shared by the code that opens, reads and backs up the save
// store: a failure with its code and reason, statements run to their end, column text, the checks
// that tell a sound store from a damaged one.
#include <sqlite3.h>

#include <string>
#include <utility>

#include "platform/store/SqlitePreferences.h"

namespace engine::sqlite {

struct Failure {
    int code = SQLITE_OK;
    std::string reason;
    explicit operator bool() const { return code != SQLITE_OK; }
};

Failure FailureOf(sqlite3* db, int rc);
// The file is not a sound store (SQLite finds no database, or a corrupt one, or not our table),
// as opposed to one that cannot be reached or written at the moment.
bool IsDamage(const Failure& failure);
Failure DamageFailure(std::string reason);

Failure Prepare(sqlite3* db, const char* sql, Statement& out);
std::string ColumnText(sqlite3_stmt* statement, int column);

// Runs `sql` and hands each result row to `row`, which may stop the query with a failure.
template <typename RowHandler>
Failure Query(sqlite3* db, const char* sql, RowHandler&& row) {
    Statement statement;
    if (Failure failure = Prepare(db, sql, statement)) return failure;
    int rc;
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
        if (Failure failure = row(statement.get())) return failure;
    }
    return rc == SQLITE_DONE ? Failure{} : FailureOf(db, rc);
}
Failure Execute(sqlite3* db, const char* sql);

// `PRAGMA quick_check`: the pages and records are sound (it skips the index contents, which
// integrity_check also compares, at a fraction of the cost).
Failure CheckQuickly(sqlite3* db);
// The prefs table has the columns the store writes; `missingIsFine` accepts a file without it.
Failure CheckSchema(sqlite3* db, bool missingIsFine = false);
// Before writing: a database with the prefs table has it checked; one without any table (a new
// file, or one of 0 bytes) gets it made. A database of other tables is no store and is never
// written: that is damage.
Failure PrepareStoreTable(sqlite3* db);

}  // namespace engine::sqlite
