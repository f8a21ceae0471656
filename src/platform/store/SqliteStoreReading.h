#pragma once
// Reading a store file without touching it: no journal files are created beside it and nothing in
// it or in its journal changes, so a look at a save (a dump, a backup, a store that cannot be
// written) never alters the evidence.
#include <string>

#include "platform/store/SqliteQuery.h"

namespace engine {
class Log;
}

namespace engine::sqlite {

// Opens `path` read-only. `journalIgnored` is set when the write-ahead journal beside it could not
// be read without creating a file, so its latest commits are not seen.
Failure OpenForReading(const std::string& path, Database& db, bool& journalIgnored);

// Every row of the prefs table into `rows`. A row without a valid value (a NULL, an unknown kind,
// an integer beyond 32 bits) costs only its key: it is dropped with one log line.
Failure ReadRows(sqlite3* db, SqlitePreferences::Rows& rows, const std::string& path, Log& log);

// The whole look at a store file: opened read-only, every row read (a file without the table
// holds no keys), then checked. `rows` keeps what could be read even when this fails.
Failure ReadStoreFile(const std::string& path, SqlitePreferences::Rows& rows, Log& log,
                      bool& journalIgnored);

}  // namespace engine::sqlite
