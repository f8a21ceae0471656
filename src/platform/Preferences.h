#pragma once
// The preference store: a persistent key-value store of integers and strings.
// Writes go to a cache at once; Flush() commits the keys changed since the last flush in one
// transaction. Game code flushes after each logical save (a full save, or a single-key writer),
// so nothing written before a kill is lost.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log;

class Preferences {
public:
    virtual ~Preferences() = default;
    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void Flush() = 0;

    // Every stored key with its value, ints as JSON numbers and strings as JSON strings, sorted by
    // key; used by --print-save and tests.
    struct Entry {
        std::string key;
        bool isInt = false;
        int intValue = 0;
        std::string stringValue;
    };
    virtual std::vector<Entry> AllEntries() const = 0;
};

// For tests: lives in memory only; counts flushes.
std::unique_ptr<Preferences> MakeMemoryPreferences();

// The real store: one SQLite database file (WAL, synchronous=NORMAL) with a write-through cache.
// A damaged or unreadable file is reported on the log and moved aside; the game starts fresh
// rather than crash.
std::unique_ptr<Preferences> OpenSqlitePreferences(const std::string& databasePath, Log& log);

}  // namespace engine
