// What a save costs: a flush of 25 changed keys through the preference store against the same
// writes done by hand in one bare SQLite transaction, and a flush with nothing to write.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/Preferences.h"

namespace {

namespace fs = std::filesystem;

constexpr int kKeys = 25;

class SilentLog final : public engine::Log {
public:
    void Info(std::string_view) override {}
    void Error(std::string_view line) override { errors.emplace_back(line); }
    std::vector<std::string> errors;
};

// A database file in a fresh temporary folder, removed afterwards.
class BenchFile {
public:
    explicit BenchFile(const char* name)
        : dir_(fs::temp_directory_path() /
               ("zarvok-bench-" + std::to_string(::getpid()) + "-" + name)) {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~BenchFile() { fs::remove_all(dir_); }
    std::string path() const { return (dir_ / "zarvok.db").string(); }

private:
    fs::path dir_;
};

// Keys like the game's: even ones hold number texts, odd ones ints.
std::vector<std::string> KeyNames() {
    std::vector<std::string> keys;
    for (int i = 0; i < kKeys; ++i) keys.push_back("key" + std::to_string(i));
    return keys;
}

std::string NumberText(std::int64_t round, int key) {
    return std::to_string(round * 31 + key) + ".5";
}

void BM_StoreFlush25ChangedKeys(benchmark::State& state) {
    BenchFile file("store");
    SilentLog log;
    auto store = engine::OpenSqlitePreferences(file.path(), log);
    const auto keys = KeyNames();
    std::int64_t round = 0;
    for (auto _ : state) {
        ++round;
        for (int i = 0; i < kKeys; ++i) {
            if (i % 2 == 0)
                store->SetString(keys[i], NumberText(round, i));
            else
                store->SetInt(keys[i], static_cast<int>(round + i));
        }
        store->Flush();
    }
    if (!log.errors.empty()) state.SkipWithError(log.errors.front().c_str());
}
BENCHMARK(BM_StoreFlush25ChangedKeys);

void BM_BareSqliteTransaction25Keys(benchmark::State& state) {
    BenchFile file("bare");
    sqlite3* db = nullptr;
    sqlite3_open(file.path().c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER, int_value INTEGER, "
                 "text_value TEXT)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt *begin, *commit, *upsert;
    sqlite3_prepare_v2(db, "BEGIN IMMEDIATE", -1, &begin, nullptr);
    sqlite3_prepare_v2(db, "COMMIT", -1, &commit, nullptr);
    sqlite3_prepare_v2(
        db, "INSERT OR REPLACE INTO prefs(key, kind, int_value, text_value) VALUES(?1, ?2, ?3, ?4)",
        -1, &upsert, nullptr);
    const auto keys = KeyNames();
    std::int64_t round = 0;
    bool ok = true;
    for (auto _ : state) {
        ++round;
        ok &= sqlite3_step(begin) == SQLITE_DONE;
        sqlite3_reset(begin);
        for (int i = 0; i < kKeys; ++i) {
            const std::string text = NumberText(round, i);
            sqlite3_bind_text(upsert, 1, keys[i].data(), static_cast<int>(keys[i].size()),
                              SQLITE_STATIC);
            sqlite3_bind_int(upsert, 2, i % 2);
            if (i % 2 == 0)
                sqlite3_bind_text(upsert, 4, text.data(), static_cast<int>(text.size()),
                                  SQLITE_STATIC);
            else
                sqlite3_bind_int(upsert, 3, static_cast<int>(round + i));
            ok &= sqlite3_step(upsert) == SQLITE_DONE;
            sqlite3_reset(upsert);
            sqlite3_clear_bindings(upsert);
        }
        ok &= sqlite3_step(commit) == SQLITE_DONE;
        sqlite3_reset(commit);
    }
    for (sqlite3_stmt* statement : {begin, commit, upsert}) sqlite3_finalize(statement);
    sqlite3_close(db);
    if (!ok) state.SkipWithError("a bare SQLite write failed");
}
BENCHMARK(BM_BareSqliteTransaction25Keys);

void BM_StoreFlushNothingChanged(benchmark::State& state) {
    BenchFile file("idle");
    SilentLog log;
    auto store = engine::OpenSqlitePreferences(file.path(), log);
    const auto keys = KeyNames();
    for (int i = 0; i < kKeys; ++i) store->SetInt(keys[i], i);
    store->Flush();
    for (auto _ : state) {
        store->SetInt(keys[0], 0);  // the same value again: not a change
        store->Flush();
    }
}
BENCHMARK(BM_StoreFlushNothingChanged);

}  // namespace

BENCHMARK_MAIN();
