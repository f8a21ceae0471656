// What the player's saves cost on the real SQLite store, measured on the data store itself
// (GameDataManager on the shipped tables, a played board of 16 mats):
// - a full SaveData in which every one of its 17 keys changed, against one bare SQLite
//   transaction writing the same 17 rows (the goal: at most twice the bare transaction);
// - the periodic save of a running game, where the coins, the time and the extra box moved;
// - a save in which nothing changed (the goal: next to nothing, no transaction at all);
// - the start-up: opening the store file and reading it, then LoadData and AnalysisAllPlayerData;
// - the start-up backup into backups/: the open with it against the same open without it (the
//   goal: the backup costs at most one open), and BackUpStore alone, which opens the file itself.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/SceneParts.h"
#include "platform/engine/HeadlessGame.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"
#include "platform/store/MemoryPreferences.h"
#include "platform/store/StoreBackups.h"
#include "state/GameDataManager.h"

namespace {

namespace fs = std::filesystem;
using Quillmoor::Zarvok::GameDataManager;

constexpr double kStartTime = 1772704800;  // 2026-03-05 10:00:00
constexpr int kMats = 16;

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
    std::string backups() const { return (dir_ / "backups").string(); }

private:
    fs::path dir_;
};

// A game some days in: 16 mats of axes, prices grown, every counter away from its default.
void PlayedGame(engine::Preferences& store) {
    std::string axes, boxes;
    for (int mat = 0; mat < kMats; ++mat) {
        axes += (mat ? "," : "") + std::to_string(mat % 5 == 4 ? 0 : 5 + mat);
        boxes += mat ? ",0" : "0";
    }
    store.SetInt("guide", 5);
    store.SetInt("matCount", kMats);
    store.SetString("axesString", axes);
    store.SetString("axeBoxString", boxes);
    store.SetInt("lastUnlock", 22);
    store.SetString("coins", "123456789.25");
    store.SetString("total_coins", "987654321.5");
    store.SetInt("playerLevel", 12);
    store.SetInt("expLevel", 9);
    store.SetInt("shopBuffLv", 3);
}

// The state objects only (the tables and the data store) on `store`, their start-up run.
std::unique_ptr<engine::HeadlessGame> StartState(std::unique_ptr<engine::Preferences> store) {
    engine::HeadlessOptions options;
    options.startTime = kStartTime;
    auto game = std::make_unique<engine::HeadlessGame>(
        [](engine::Scene& scene) { Quillmoor::Zarvok::BuildStateObjects(scene, {}); },
        std::move(store), options);
    game->RunFrames(1);
    return game;
}

void FailOnErrors(benchmark::State& state, const std::vector<std::string>& errors) {
    if (!errors.empty()) state.SkipWithError(errors.front().c_str());
}

// The data store on a played game saved in a SQLite file; the clock stands still between saves
// unless a benchmark moves it.
struct SavedGame {
    explicit SavedGame(const char* name) : file(name) {
        {
            auto store = engine::OpenSqlitePreferences(file.path(), log);
            PlayedGame(*store);
        }
        game = StartState(engine::OpenSqlitePreferences(file.path(), log));
        data().SaveData();  // every key in the file once
    }
    GameDataManager& data() { return GameDataManager::Get(); }
    void Tick() { game->clock().Advance(0.71); }
    // What the store and the game logged as errors.
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors = log.errors;
        if (game)
            errors.insert(errors.end(), game->log().errors().begin(), game->log().errors().end());
        return errors;
    }

    BenchFile file;
    SilentLog log;
    std::unique_ptr<engine::HeadlessGame> game;
};

// Every key SaveData writes takes a new value.
void ChangeEverything(GameDataManager& data, std::int64_t round) {
    const auto r = static_cast<std::int32_t>(round);
    data.coins += 1.5;
    data.total_coins += 1.5;
    data.axesList[static_cast<std::size_t>(r % 4)] = 1 + r % 20;
    data.axeBoxList[4] = data.axeBoxList[4] == 0 ? 1 : 0;  // mat 5 holds no axe
    // Values of a bounded length, so that millions of rounds write the same amount every time.
    data.coinsPriceList[static_cast<std::size_t>(r % 20)] = 1000.5 + r % 1000;
    data.rubiesPriceList[static_cast<std::size_t>(r % 20)] = 10 + r % 1000;
    data.extraBoxExpList[static_cast<std::size_t>(r % 20)] = 100 + r % 1000;
    data.lastUnlock = 20 + r % 2;
    data.levelExp = r;
    data.speedUpSec = r % 300;
    data.expLevel = 8 + r % 2;
    data.expHave = r % 500;
    data.bounsCount = r;
    data.rubiesSpeedCount = r % 7;
    data.dailyRewardTime = "3_" + std::to_string(1 + r % 28);
    data.dailyRewardCount = r % 8;
}

void BM_FullSaveEveryKeyChanged(benchmark::State& state) {
    SavedGame saved("full");
    std::int64_t round = 0;
    for (auto _ : state) {
        ChangeEverything(saved.data(), ++round);
        saved.Tick();
        saved.data().SaveData();
    }
    FailOnErrors(state, saved.Errors());
}
BENCHMARK(BM_FullSaveEveryKeyChanged);

// What SaveData writes, as (key, int or text) rows.
std::vector<engine::Preferences::Entry> KeysOfAFullSave() {
    auto game = StartState([] {
        auto store = engine::MakeMemoryPreferences();
        PlayedGame(*store);
        return store;
    }());
    auto& data = GameDataManager::Get();
    ChangeEverything(data, 1);
    auto& store = game->prefs();
    for (const auto& entry : store.AllEntries()) store.DeleteKey(entry.key);
    data.SaveData();
    return store.AllEntries();
}

void BM_BareSqliteTransactionOfTheSameKeys(benchmark::State& state) {
    const auto rows = KeysOfAFullSave();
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
    bool ok = true;
    for (auto _ : state) {
        ok &= sqlite3_step(begin) == SQLITE_DONE;
        sqlite3_reset(begin);
        for (const auto& row : rows) {
            sqlite3_bind_text(upsert, 1, row.key.data(), static_cast<int>(row.key.size()),
                              SQLITE_STATIC);
            sqlite3_bind_int(upsert, 2, row.isInt ? 0 : 1);
            if (row.isInt)
                sqlite3_bind_int(upsert, 3, row.intValue);
            else
                sqlite3_bind_text(upsert, 4, row.stringValue.data(),
                                  static_cast<int>(row.stringValue.size()), SQLITE_STATIC);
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
    state.counters["rows"] = static_cast<double>(rows.size());
}
BENCHMARK(BM_BareSqliteTransactionOfTheSameKeys);

// The periodic save of the main tick: the coins came in, the time moved, the extra box filled.
void BM_PeriodicSave(benchmark::State& state) {
    SavedGame saved("periodic");
    for (auto _ : state) {
        saved.data().AddCoins(250);
        saved.data().expHave = (saved.data().expHave + 1) % 500;
        saved.Tick();
        saved.data().SaveData();
    }
    FailOnErrors(state, saved.Errors());
}
BENCHMARK(BM_PeriodicSave);

void BM_SaveWithNothingChanged(benchmark::State& state) {
    SavedGame saved("idle");
    for (auto _ : state) saved.data().SaveData();
    FailOnErrors(state, saved.Errors());
}
BENCHMARK(BM_SaveWithNothingChanged);

// The store's part of a launch: open the file and read every key into the cache.
void BM_StartUpOpenStore(benchmark::State& state) {
    SavedGame saved("open");
    const std::string path = saved.file.path();
    saved.game.reset();
    SilentLog log;
    for (auto _ : state) benchmark::DoNotOptimize(engine::OpenSqlitePreferences(path, log));
    FailOnErrors(state, log.errors);
}
BENCHMARK(BM_StartUpOpenStore);

// The same launch as a game makes it: a copy into backups/ first (pruned to the few it keeps).
void BM_StartUpOpenStoreWithBackup(benchmark::State& state) {
    SavedGame saved("open-backup");
    const std::string path = saved.file.path();
    saved.game.reset();
    SilentLog log;
    engine::StoreOptions options;
    options.backupsDir = saved.file.backups();
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::OpenSqlitePreferences(path, log, options));
    FailOnErrors(state, log.errors);
    state.counters["backups"] =
        static_cast<double>(engine::ListBackups(path, options.backupsDir).size());
}
BENCHMARK(BM_StartUpOpenStoreWithBackup);

// What an import runs before it replaces the save: the backup on its own, opening the file.
void BM_BackUpStoreAlone(benchmark::State& state) {
    SavedGame saved("backup");
    const std::string path = saved.file.path();
    saved.game.reset();
    SilentLog log;
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::BackUpStore(path, saved.file.backups(), log));
    FailOnErrors(state, log.errors);
}
BENCHMARK(BM_BackUpStoreAlone);

// The data store's part of a launch: every key read with its default, then the lists rebuilt.
void BM_StartUpLoadAndAnalysis(benchmark::State& state) {
    SavedGame saved("load");
    for (auto _ : state) {
        saved.data().LoadData();
        saved.data().AnalysisAllPlayerData();
        benchmark::DoNotOptimize(saved.data().coinsPriceList.data());
    }
    FailOnErrors(state, saved.Errors());
}
BENCHMARK(BM_StartUpLoadAndAnalysis);

}  // namespace

BENCHMARK_MAIN();
