// A player can kill the game at any instant. A child process saves as fast as it can and is killed
// at random moments; after every kill the store must open undamaged. With plain keys, it holds the
// keys of one whole flush, never a mix of two; with the game's data store, the next launch loads a
// state of one whole save with the board's invariants intact.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <random>
#include <thread>

#include "app/SceneParts.h"
#include "platform/engine/HeadlessGame.h"
#include "platform/engine/Preferences.h"
#include "platform_capture_log.h"
#include "platform_temp_dir.h"
#include "state/ConfigManager.h"
#include "state/GameDataManager.h"

namespace {

using Quillmoor::Zarvok::GameDataManager;

constexpr int kKeys = 30;
constexpr int kKills = 50;

// A store file in a fresh folder, and kills at moments drawn from a seed that a failure names.
class SqliteStoreKill : public ::testing::Test {
protected:
    // Sleeps a random 1 to 20 ms, then kills `child` and reaps it; false when it had ended already.
    bool KillSoon(pid_t child) {
        std::uniform_int_distribution<int> delayMs(1, 20);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        kill(child, SIGKILL);
        int status = 0;
        return waitpid(child, &status, 0) == child && WIFSIGNALED(status);
    }

    zarvok_test::TempDir dir;
    const std::string dbPath = (dir.path() / "zarvok.db").string();
    const unsigned seed = std::random_device{}();
    const std::string seedNote = "seed " + std::to_string(seed);
    std::mt19937 random{seed};
};

std::string Key(int i) { return "k" + std::to_string(i); }

// The child's whole life: raise "n" and every "k<i>" to the same next value, flush, repeat.
[[noreturn]] void WriteUntilKilled(const std::string& dbPath) {
    zarvok_test::CaptureLog log;
    auto store = engine::OpenSqlitePreferences(dbPath, log);
    for (int n = store->GetInt("n") + 1; n < 100'000'000 && log.errors.empty(); ++n) {
        store->SetInt("n", n);
        for (int i = 0; i < kKeys; ++i) store->SetInt(Key(i), n);
        store->Flush();
    }
    _exit(log.errors.empty() ? 0 : 3);
}

TEST_F(SqliteStoreKill, EveryKillLeavesOneWholeFlush) {
    SCOPED_TRACE(seedNote);
    int lastSeen = 0;
    for (int round = 0; round < kKills; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) WriteUntilKilled(dbPath);
        ASSERT_TRUE(KillSoon(child)) << "the writer stopped by itself in round " << round;

        zarvok_test::CaptureLog log;
        auto store = engine::OpenSqlitePreferences(dbPath, log);
        ASSERT_TRUE(log.errors.empty()) << "round " << round << ": " << log.errors.front();
        const int n = store->GetInt("n");
        for (int i = 0; i < kKeys; ++i)
            ASSERT_EQ(store->GetInt(Key(i)), n) << "round " << round << ", " << Key(i);
        ASSERT_GE(n, lastSeen) << "a committed flush was lost in round " << round;
        lastSeen = n;
    }
    EXPECT_GT(lastSeen, 0) << "the writer never completed a flush";
}

// The data store alone (tables and GameDataManager) on the store at `dbPath`, its start-up run.
std::unique_ptr<engine::HeadlessGame> LaunchDataStore(std::unique_ptr<engine::Preferences> store) {
    engine::HeadlessOptions options;
    options.startTime = 1772704800;  // 2026-03-05 10:00:00
    auto game = std::make_unique<engine::HeadlessGame>(
        [](engine::Scene& scene) { Quillmoor::Zarvok::BuildStateObjects(scene, {}); },
        std::move(store), options);
    game->RunFrames(1);
    return game;
}

// The board of save number n: one entry per mat, an axe or a box or nothing, never both.
std::int32_t AxeOfSave(int n, std::size_t mat) {
    return (n + static_cast<int>(mat)) % 3 == 0 ? 0 : 1 + (n + static_cast<int>(mat)) % 5;
}
std::int32_t BoxOfSave(int n, std::size_t mat) {
    return AxeOfSave(n, mat) == 0 && n % 2 == 0 ? 1 + static_cast<std::int32_t>(mat % 3) : 0;
}

// The child's life: save number n holds n coins, n coins ever earned, a first price of n and the
// board of n; every seventh save first adds a mat, which is stored at once, as a level-up does.
[[noreturn]] void PlayUntilKilled(const std::string& dbPath, int readyPipe) {
    zarvok_test::CaptureLog log;
    auto game = LaunchDataStore(engine::OpenSqlitePreferences(dbPath, log));
    GameDataManager& data = GameDataManager::Get();
    for (int n = static_cast<int>(data.coins) + 1; log.errors.empty(); ++n) {
        if (n % 7 == 0 && data.matCount < 40) data.AddMat();
        data.coins = data.total_coins = n;
        data.coinsPriceList[0] = n;
        data.axesList.assign(static_cast<std::size_t>(data.matCount), 0);
        data.axeBoxList.assign(static_cast<std::size_t>(data.matCount), 0);
        for (std::size_t mat = 0; mat < data.axesList.size(); ++mat) {
            data.axesList[mat] = AxeOfSave(n, mat);
            data.axeBoxList[mat] = BoxOfSave(n, mat);
        }
        data.SaveData();
        // Killed only once a save of its own is on disk: before that the store holds the
        // fresh game, whose 5000 coins were never earned.
        if (readyPipe >= 0) {
            const char ready = 1;
            if (write(readyPipe, &ready, 1) != 1) _exit(4);
            readyPipe = -1;
        }
    }
    _exit(3);
}

TEST_F(SqliteStoreKill, TheNextLaunchLoadsOneWholeSaveWithTheBoardIntact) {
    SCOPED_TRACE(seedNote);
    int lastSeen = 0;
    for (int round = 0; round < kKills; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) PlayUntilKilled(dbPath, ready[1]);
        close(ready[1]);
        char byte = 0;
        const bool started = read(ready[0], &byte, 1) == 1;  // killed once it has saved
        close(ready[0]);
        ASSERT_TRUE(KillSoon(child) && started) << "the game stopped by itself";

        // The next launch, on a copy so that checking writes nothing back.
        zarvok_test::CaptureLog log;
        auto copy = engine::MakeMemoryPreferences();
        for (const auto& entry : engine::OpenSqlitePreferences(dbPath, log)->AllEntries()) {
            if (entry.isInt)
                copy->SetInt(entry.key, entry.intValue);
            else
                copy->SetString(entry.key, entry.stringValue);
        }
        ASSERT_TRUE(log.errors.empty()) << log.errors.front();
        auto game = LaunchDataStore(std::move(copy));
        ASSERT_TRUE(game->log().errors().empty()) << game->log().errors().front();
        const GameDataManager& data = GameDataManager::Get();
        const auto rows = Quillmoor::Zarvok::ConfigManager::Get().axeDataList.size();
        const int n = static_cast<int>(data.coins);
        ASSERT_EQ(data.total_coins, n) << "coins of two different saves";
        ASSERT_GE(n, lastSeen) << "a finished save was lost";
        lastSeen = n;
        ASSERT_EQ(data.coinsPriceList.size(), rows);
        ASSERT_EQ(data.rubiesPriceList.size(), rows);
        ASSERT_EQ(data.extraBoxExpList.size(), rows);
        if (n > 0) {
            ASSERT_EQ(data.coinsPriceList[0], n);
        }
        ASSERT_EQ(data.axesList.size(), static_cast<std::size_t>(data.matCount));
        ASSERT_EQ(data.axeBoxList.size(), data.axesList.size());
        for (std::size_t mat = 0; mat < data.axesList.size(); ++mat) {
            ASSERT_FALSE(data.axesList[mat] != 0 && data.axeBoxList[mat] != 0) << "mat " << mat + 1;
            if (n == 0) continue;
            // A mat added after the last save is loaded empty.
            const bool newestMat = mat + 1 == data.axesList.size() && data.axesList[mat] == 0 &&
                                   data.axeBoxList[mat] == 0;
            ASSERT_TRUE(newestMat || (data.axesList[mat] == AxeOfSave(n, mat) &&
                                      data.axeBoxList[mat] == BoxOfSave(n, mat)))
                << "mat " << mat + 1 << " is not from save " << n;
        }
    }
    EXPECT_GT(lastSeen, 0) << "the game never finished a save";
}

}  // namespace
