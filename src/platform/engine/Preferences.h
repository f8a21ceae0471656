#pragma once
// The preference store: a persistent key-value store of integers and strings.
// Writes go to a cache at once; Flush() commits the keys changed since the last flush in one
// transaction. Game code flushes after each logical save (a full save, or a single-key writer),
// so nothing written before a kill is lost.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log;

// Something about the store the player should hear of at start-up.
struct StoreNotice {
    enum class Kind {
        kCannotSave,       // detail: why; the game plays on and keeps trying to save
        kRestoredDamaged,  // the save was damaged; detail: when the backup was taken (local time)
        kRestoredMissing,  // the save was gone (deleted, emptied); detail: as above
        // A file the player handed over just before the store opened (the log says more):
        kImported,       // replaced the save (the one before was backed up)
        kImportRefused,  // it is no save the game can take; the save is as it was
        kImportFailed,   // it could not be written; the save is as it was
    };
    Kind kind = Kind::kCannotSave;
    std::string detail;
};

class Preferences {
public:
    virtual ~Preferences() = default;
    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual std::string GetString(std::string_view key,
                                  std::string_view defaultValue = {}) const = 0;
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

    // What the player should hear of the store at start-up; empty when all is well.
    virtual std::vector<StoreNotice> Notices() const { return {}; }
    // Whether the changes made so far may not outlast the game: the last flush failed, or the
    // copy of the file made after it is failing (StoreOptions::copyFails).
    virtual bool SavingFails() const { return false; }
};

// For tests: lives in memory only; counts flushes.
std::unique_ptr<Preferences> MakeMemoryPreferences();

// Whether a store's keys hold something the player would miss (a game under way, not a fresh
// one); decides which backup is restored and which one pruning always keeps.
using ProgressTest = std::function<bool(const Preferences&)>;

struct StoreOptions {
    // Where each start backs the store up and a lost or damaged store is restored from; empty: no
    // backups.
    std::string backupsDir;
    // Empty: any key counts as progress.
    ProgressTest holdsProgress;
    // Seconds on a steady clock, pacing the log lines of saves that keep failing; empty: the
    // system's steady clock.
    std::function<double()> steadySeconds;
    // Called after each flush that committed keys to the file, not after one with nothing to
    // write nor one that failed: the browser writes its file system back to its storage then.
    std::function<void()> afterCommit;
    // Told at start-up before the store's own notices: what was done to the save just before it
    // opened (an import).
    std::vector<StoreNotice> notices;
    // Whether the copy that afterCommit starts is failing now (the browser refusing to store the
    // file system): the store's saving fails then too; empty: there is no such copy.
    std::function<bool()> copyFails;
};

// The real store: one SQLite database file (WAL, synchronous=NORMAL) with a write-through cache.
// A file SQLite finds damaged, or one that holds other tables than the store's, is moved aside
// ("<name>.damaged-<n>") and replaced by the newest sound backup with progress, else by a fresh
// store. A store that is missing, of 0 bytes or without keys while a backup holds keys is lost
// too: that backup takes its place. A fresh store starts only when there is no backup at all.
// A file that cannot be opened for writing (full disk, I/O error, read-only) is left as it is:
// the game plays from what it holds and keeps trying to save.
std::unique_ptr<Preferences> OpenSqlitePreferences(const std::string& databasePath, Log& log,
                                                   const StoreOptions& options = {});

// The stored keys, read without creating, moving or changing any file. `problem` says why some
// or all keys could not be read; `damaged` when SQLite finds the file damaged.
struct StoreReading {
    std::unique_ptr<Preferences> keys;
    std::string problem;
    bool damaged = false;
};
StoreReading ReadSqlitePreferences(const std::string& databasePath, Log& log);

}  // namespace engine
