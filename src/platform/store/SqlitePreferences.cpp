/*
 * Saves cached preferences to SQLite in batches. Setters only mark keys dirty through
 * OnKeyChanged; Flush obtains a connection if there is none, writes the dirty keys in one
 * transaction and forgets them only once the commit has succeeded. Errors travel up as text to
 * Flush, which logs them at a limited rate and returns nothing, so a caller learns of trouble from
 * SavingFails.
 */
#include "platform/store/SqlitePreferences.h"

#include <sqlite3.h>

#include <chrono>

#include "platform/engine/Log.h"

namespace engine {

namespace sqlite {
void DatabaseCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void StatementFinalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
}  // namespace sqlite

namespace {

// Steps a statement that returns no rows and resets it for the next use.
int Run(sqlite3_stmt* statement) {
    int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    // Drops the pointers bound for this run and leaves unbound columns NULL in the next one.
    sqlite3_clear_bindings(statement);
    return rc;
}

}  // namespace

SqlitePreferences::SqlitePreferences(Connection connection, Rows rows, std::string path, Log& log,
                                     Setup setup)
    : connection_(std::move(connection)),
      path_(std::move(path)),
      log_(log),
      setup_(std::move(setup)) {
    if (!setup_.steadySeconds) {
        setup_.steadySeconds = [] {
            return std::chrono::duration<double>(
                       std::chrono::steady_clock::now().time_since_epoch())
                .count();
        };
    }
    // Load bypasses OnKeyChanged, so rows just read do not become dirty.
    for (auto& [key, value] : rows) Load(std::move(key), std::move(value));
    // Opening without write access was logged already: that line counts as the first failure.
    if (!connection_.db) {
        failing_ = true;
        lastFailureLine_ = setup_.steadySeconds();
    }
}

// The log, and whatever the setup callbacks refer to, must outlive the store, as this last flush
// may use them.
SqlitePreferences::~SqlitePreferences() { Flush(); }

void SqlitePreferences::Flush() {
    // With nothing changed, no reopening is tried and afterCommit is not called.
    if (dirty_.empty()) return;
    std::string error;
    if (!connection_.db)
        error = setup_.reopen ? setup_.reopen(connection_) : "the save file could not be read";
    if (error.empty()) error = WriteDirtyKeys();
    if (error.empty()) {
        dirty_.clear();
        if (failing_) log_.Info("Saving to \"" + path_ + "\" works again");
        failing_ = false;
        if (setup_.afterCommit) setup_.afterCommit();
        return;
    }
    const double now = setup_.steadySeconds();
    // After a line at 100 seconds, a failure at 130 stays silent and one at 160 is logged. The
    // first failure after a success is logged at once.
    if (failing_ && now - lastFailureLine_ < kSecondsBetweenFailureLines) return;
    failing_ = true;
    lastFailureLine_ = now;
    log_.Error("Could not save preferences to \"" + path_ + "\": " + error + " (" +
               std::to_string(dirty_.size()) + " changed keys kept for the next save)");
}

std::string SqlitePreferences::WriteDirtyKeys() {
    sqlite3* db = connection_.db.get();
    if (Run(connection_.begin.get()) != SQLITE_DONE) return sqlite3_errmsg(db);
    for (const std::string& key : dirty_) {
        if (WriteKey(key) != SQLITE_DONE) {
            // Copied before the rollback, which would replace the connection's message.
            std::string error = sqlite3_errmsg(db);
            Run(connection_.rollback.get());
            return error;
        }
    }
    if (Run(connection_.commit.get()) != SQLITE_DONE) {
        std::string error = sqlite3_errmsg(db);
        // A failed commit may leave the transaction open or already undone; autocommit is off only
        // while one is open, and only then is there something to roll back.
        if (!sqlite3_get_autocommit(db)) Run(connection_.rollback.get());
        return error;
    }
    return {};
}

// Writes the key's cached value, or deletes its row when the key is gone from the cache.
int SqlitePreferences::WriteKey(const std::string& key) {
    const Value* value = Find(key);
    sqlite3_stmt* statement = value ? connection_.upsert.get() : connection_.erase.get();
    // SQLITE_STATIC makes no copy: the key and the cached text must stay unchanged until Run has
    // stepped the statement and cleared its bindings.
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (value) {
        if (const int* number = std::get_if<int>(value)) {
            sqlite3_bind_int(statement, 2, sqlite::kIntKind);
            sqlite3_bind_int(statement, 3, *number);
        } else {
            const std::string& text = std::get<std::string>(*value);
            sqlite3_bind_int(statement, 2, sqlite::kTextKind);
            sqlite3_bind_text(statement, 4, text.data(), static_cast<int>(text.size()),
                              SQLITE_STATIC);
        }
    }
    return Run(statement);
}

}  // namespace engine
