#pragma once
// The preference store on disk: one SQLite database (WAL journal, synchronous=NORMAL) holding
// the table prefs(key, kind, int_value, text_value). The whole table is read into the cache at
// open, so reads never touch the disk; Flush writes only the keys changed since the last flush,
// in one transaction. A flush that fails keeps its keys dirty for the next one and is logged, at
// most once a minute while saving keeps failing.
//
// A store read from a file that could not be opened for writing has no connection: each flush
// first tries to open the file for writing again, and saves from then on once that works.
// Built by OpenSqlitePreferences (Preferences.h), which deals with damaged files.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/store/PreferenceCache.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

namespace sqlite {
struct DatabaseCloser {
    void operator()(sqlite3* db) const;
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const;
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;
// The "kind" column: which of int_value and text_value holds the key's value.
constexpr int kIntKind = 0;
constexpr int kTextKind = 1;
}  // namespace sqlite

class SqlitePreferences final : public PreferenceCache {
public:
    // The statements of one open, checked database; declared after the database so they are
    // finalized before it closes.
    struct Connection {
        sqlite::Database db;
        sqlite::Statement begin, commit, rollback, upsert, erase;
    };
    using PreferenceCache::Value;
    using Rows = std::vector<std::pair<std::string, Value>>;
    // Opens the file for writing into the connection; why it failed, or empty on success.
    using Reopen = std::function<std::string(Connection&)>;
    struct Setup {
        Reopen reopen;  // for a store without a connection; empty: it never writes
        std::function<double()> steadySeconds;  // paces the failure lines
        std::function<void()> afterCommit;      // StoreOptions::afterCommit
        std::function<bool()> copyFails;        // StoreOptions::copyFails
        std::vector<StoreNotice> notices;
    };
    static constexpr double kSecondsBetweenFailureLines = 60;

    // `connection.db` is null for a store that could not be opened for writing (it was logged).
    SqlitePreferences(Connection connection, Rows rows, std::string path, Log& log, Setup setup);
    ~SqlitePreferences() override;
    SqlitePreferences(const SqlitePreferences&) = delete;
    SqlitePreferences& operator=(const SqlitePreferences&) = delete;

    void Flush() override;
    std::vector<StoreNotice> Notices() const override { return setup_.notices; }
    // A store without a writable file fails to save until it gets one.
    bool SavingFails() const override {
        return failing_ || !connection_.db || (setup_.copyFails && setup_.copyFails());
    }

private:
    void OnKeyChanged(std::string_view key) override { dirty_.emplace(key); }
    // Writes every dirty key in one transaction; the error text, or empty on success.
    std::string WriteDirtyKeys();
    int WriteKey(const std::string& key);

    Connection connection_;
    std::string path_;
    Log& log_;
    Setup setup_;
    std::set<std::string, std::less<>> dirty_;
    bool failing_ = false;        // the last attempt to save failed
    double lastFailureLine_ = 0;  // when a failure was last logged
};

}  // namespace engine
