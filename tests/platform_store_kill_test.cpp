// A player can kill the game at any instant. A child process writes a consistent set of keys as
// fast as it can, one flush per set, and is killed at random moments; after every kill the store
// must open undamaged with the keys of one whole flush, never a mix of two.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "platform/Preferences.h"
#include "platform_capture_log.h"
#include "platform_temp_dir.h"

namespace {

constexpr int kKeys = 30;
constexpr int kKills = 50;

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

TEST(SqliteStoreKill, EveryKillLeavesOneWholeFlush) {
    zarvok_test::TempDir dir;
    const std::string dbPath = (dir.path() / "zarvok.db").string();
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMs(1, 20);

    int lastSeen = 0;
    for (int round = 0; round < kKills; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) WriteUntilKilled(dbPath);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status))
            << "writer stopped by itself, exit " << WEXITSTATUS(status);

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

}  // namespace
