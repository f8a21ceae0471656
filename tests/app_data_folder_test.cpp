// The data folder as the executable uses it: one folder for the window, --headless and
// --print-save; one game per folder; --print-save only reads, whatever the store holds.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>
#include <vector>

#include "app/DataDirectory.h"
#include "app_run_game.h"
#include "platform/engine/Preferences.h"
#include "platform/store/DataFolderLock.h"
#include "platform_capture_log.h"
#include "platform_store_support.h"
#include "platform_temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::DataFolderLock;
using Quillmoor::Zarvok::DefaultDataDirectory;
using zarvok_test::FolderContents;
using zarvok_test::RunGame;

// Sets environment variables for one test and puts the old values back.
class ScopedEnvironment {
public:
    // Saves the value the variable had before this call, then sets it, or unsets it when `value`
    // is null. Null and "" differ: "" leaves the variable present but empty, which is a case of
    // its own below.
    void Set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        // The old value is copied into a string before setenv runs, because the pointer from
        // getenv may not survive a change to the environment. nullopt records that the variable
        // was not set at all.
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnvironment() {
        // Undone newest first, so a name set twice ends with its oldest value: A, then B, then C
        // is put back to B and finally to A.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// One environment and the folder it must lead to. A null `xdg` means the variable is unset.
struct FolderCase {
    const char* name;
    const char* xdg;
    const char* home;
    const char* expected;
};

class DefaultFolder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(DefaultFolder, FollowsTheDesktopConvention) {
    // Lives until the end of the test body, so both variables are still in force when
    // DefaultDataDirectory reads them and are restored even if the check fails.
    ScopedEnvironment environment;
    environment.Set("XDG_DATA_HOME", GetParam().xdg);
    environment.Set("HOME", GetParam().home);
    EXPECT_EQ(DefaultDataDirectory(), fs::path(GetParam().expected));
}

// The last argument names each case after its `name` field, so a failure reads
// Cases/DefaultFolder.FollowsTheDesktopConvention/NoXdg instead of ending in an index. The names
// must therefore be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, DefaultFolder,
                         ::testing::Values(FolderCase{"Xdg", "/x/data", "/home/p",
                                                      "/x/data/Quillmoor/Zarvok"},
                                           FolderCase{"NoXdg", nullptr, "/home/p",
                                                      "/home/p/.local/share/Quillmoor/Zarvok"},
                                           FolderCase{"EmptyXdg", "", "/home/p",
                                                      "/home/p/.local/share/Quillmoor/Zarvok"},
                                           FolderCase{"RelativeXdgIsIgnored", "data", "/home/p",
                                                      "/home/p/.local/share/Quillmoor/Zarvok"}),
                         [](const auto& info) { return std::string(info.param.name); });

class DataFolder : public ::testing::Test {
protected:
    zarvok_test::TempDir dir;
    // Initialised from `dir`, so it must stay declared after it. This only forms the path and
    // creates nothing, which PrintSaveOfNoSaveCreatesNothing relies on.
    fs::path data = dir.path() / "data";
};

TEST_F(DataFolder, LockIsExclusiveAndReleasedWithItsHolder) {
    std::optional<DataFolderLock> first, second;
    std::string error;
    ASSERT_EQ(DataFolderLock::Take(data, first, error), DataFolderLock::Outcome::kTaken) << error;
    // Both takes come from this one process, so the lock has to conflict between two holders in
    // the same process, not only between processes.
    EXPECT_EQ(DataFolderLock::Take(data, second, error), DataFolderLock::Outcome::kHeldByAnother);
    EXPECT_FALSE(second);
    first.reset();
    EXPECT_EQ(DataFolderLock::Take(data, second, error), DataFolderLock::Outcome::kTaken);
}

// Whatever happens to the files in the folder while a game holds it, a second game stays out.
TEST_F(DataFolder, LockHoldsWhateverHappensToTheFilesInTheFolder) {
    // Each entry is a label for failure messages and what is done to the folder while `first`
    // holds it. "nothing" is the control case.
    const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> cases = {
        {"nothing", [](const fs::path&) {}},
        {"lock file deleted", [](const fs::path& folder) { fs::remove(folder / "zarvok.lock"); }},
        {"every file deleted",
         [](const fs::path& folder) {
             for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry);
         }},
        {"lock file replaced",
         [](const fs::path& folder) {
             fs::remove(folder / "zarvok.lock");
             std::ofstream(folder / "zarvok.lock") << "new";
         }},
    };
    for (const auto& [name, happen] : cases) {
        std::optional<DataFolderLock> first, second;
        std::string error;
        ASSERT_EQ(DataFolderLock::Take(data, first, error), DataFolderLock::Outcome::kTaken)
            << name << ": " << error;
        // Opening the stream creates the file or empties an existing one, so the lock file is
        // already disturbed here and the cases below have files to delete. Each stream is a
        // temporary, closed before `happen` runs.
        std::ofstream(data / "zarvok.lock") << "";
        std::ofstream(data / "zarvok.db") << "";
        happen(data);
        EXPECT_EQ(DataFolderLock::Take(data, second, error),
                  DataFolderLock::Outcome::kHeldByAnother)
            << name;
        // Releasing the first holder must free the folder even when its lock file was deleted or
        // replaced meanwhile. Both optionals end with the iteration, so the next case starts with
        // the folder free.
        first.reset();
        EXPECT_EQ(DataFolderLock::Take(data, second, error), DataFolderLock::Outcome::kTaken)
            << name;
    }
}

TEST_F(DataFolder, LockOfAKilledGameDoesNotBlockTheNext) {
    // The pipe carries one byte from the child, telling the parent that the lock attempt is over
    // and how it went.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::optional<DataFolderLock> lock;
        std::string error;
        const bool taken =
            DataFolderLock::Take(data, lock, error) == DataFolderLock::Outcome::kTaken;
        (void)!write(ready[1], taken ? "y" : "n", 1);
        // Keeps the child alive with the lock in hand, so only the SIGKILL ends it and no
        // destructor gets to release the lock.
        pause();
        // If a handled signal ever ends the pause, _exit leaves without running the child's copy
        // of the fixture, whose cleanup belongs to the parent.
        _exit(0);
    }
    char answer = 0;
    // Blocks until the child has answered. Without this wait the parent could take the lock first
    // and the next checks would depend on timing.
    ASSERT_EQ(read(ready[0], &answer, 1), 1);
    ASSERT_EQ(answer, 'y');
    std::optional<DataFolderLock> lock;
    std::string error;
    EXPECT_EQ(DataFolderLock::Take(data, lock, error), DataFolderLock::Outcome::kHeldByAnother);
    kill(child, SIGKILL);
    // kill only sends the signal. Waiting for the child makes sure the process has ended, and its
    // open files with it, before the lock is tried again.
    waitpid(child, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    EXPECT_EQ(DataFolderLock::Take(data, lock, error), DataFolderLock::Outcome::kTaken) << error;
}

TEST_F(DataFolder, SecondGameOnTheFolderIsRefusedAndTheFirstSavesOn) {
    std::optional<DataFolderLock> running;
    std::string error;
    ASSERT_EQ(DataFolderLock::Take(data, running, error), DataFolderLock::Outcome::kTaken);
    const auto refused =
        RunGame({"--headless", "--seconds", "1", "--data-dir", data.string()}, dir.path());
    EXPECT_NE(refused.exitCode, 0);
    EXPECT_NE(refused.err.find("already running"), std::string::npos) << refused.err;
    // No store file means the refused game stopped before it created a save in the held folder.
    EXPECT_FALSE(fs::exists(data / "zarvok.db"));
    // The next run is a separate process on the same folder, so it would be refused too if this
    // lock were still held.
    running.reset();
    const auto played =
        RunGame({"--headless", "--seconds", "1", "--data-dir", data.string()}, dir.path());
    EXPECT_EQ(played.exitCode, 0) << played.err;
    EXPECT_TRUE(fs::exists(data / "zarvok.db"));
}

// A save that names levels the installed tables lack is not played: exit code 3, the table named
// with what the save needs, and not a byte of the folder changed.
TEST_F(DataFolder, ASaveBeyondTheTablesIsRefusedWithExitThreeAndLeftAsItWas) {
    // The first member is the text the error output must contain, the second writes the save that
    // provokes it. Mats are counted from 1 in the message: in "1,75,0,0" the 75 is on mat 2.
    const std::vector<std::pair<std::string, std::function<void(engine::Preferences&)>>> cases = {
        {"lastUnlock is 61", [](engine::Preferences& s) { s.SetInt("lastUnlock", 61); }},
        {"axesString holds level 75 on mat 2",
         [](engine::Preferences& s) { s.SetString("axesString", "1,75,0,0"); }},
    };
    for (const auto& [missing, plant] : cases) {
        fs::remove_all(data);
        {
            // The inner scope closes the store before the folder is recorded, so the snapshot
            // holds no change still to come from closing it. `log` is declared first and so
            // outlives the store that was given it.
            zarvok_test::CaptureLog log;
            auto store = engine::OpenSqlitePreferences((data / "zarvok.db").string(), log);
            store->SetInt("rubies", 9);
            plant(*store);
        }
        const auto before = FolderContents(data);
        const auto run =
            RunGame({"--headless", "--seconds", "1", "--data-dir", data.string()}, dir.path());
        EXPECT_EQ(run.exitCode, 3) << missing;
        EXPECT_NE(run.err.find("tables/axes.tsv"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(missing), std::string::npos) << run.err;
        EXPECT_EQ(FolderContents(data), before) << missing;
    }
}

TEST_F(DataFolder, HeadlessAndPrintSaveUseThePerUserFolder) {
    // Neither run gets --data-dir, so both must work out the same folder from XDG_DATA_HOME for
    // the second to find what the first saved.
    const std::map<std::string, std::string> environment{{"XDG_DATA_HOME", dir.path().string()}};
    const auto played = RunGame({"--headless", "--seconds", "2"}, dir.path(), environment);
    ASSERT_EQ(played.exitCode, 0) << played.err;
    const fs::path folder = dir.path() / "Quillmoor" / "Zarvok";
    EXPECT_TRUE(fs::exists(folder / "zarvok.db"));
    const auto printed = RunGame({"--print-save"}, dir.path(), environment);
    ASSERT_EQ(printed.exitCode, 0) << printed.err;
    const auto json = nlohmann::json::parse(printed.out);
    EXPECT_TRUE(json.contains("leavingTime")) << printed.out;  // written by the quit's save
    EXPECT_EQ(json.at("axesString"), "0,0,0,0");
}

TEST_F(DataFolder, PrintSaveOfNoSaveCreatesNothing) {
    const auto printed = RunGame({"--print-save", "--data-dir", data.string()}, dir.path());
    EXPECT_EQ(printed.exitCode, 0) << printed.err;
    EXPECT_EQ(nlohmann::json::parse(printed.out), nlohmann::json::object());
    EXPECT_FALSE(fs::exists(data));
}

// A live store (its journal and index beside it) holding a text that is not UTF-8.
TEST_F(DataFolder, PrintSaveOfALiveStoreChangesNoFileAndEscapesBadText) {
    zarvok_test::CaptureLog log;
    auto store = engine::OpenSqlitePreferences((data / "zarvok.db").string(), log);
    // The length of 6 counts bytes: three letters, 0xE9, a space and 0xFF. The space also ends the
    // \xE9 escape, which would otherwise take in any hex digits that followed.
    store->SetString("userlanguage", std::string("caf\xE9 \xFF", 6));
    store->SetInt("rubies", 42);
    // The store stays open after the flush. SQLite normally removes the -wal file when the last
    // connection closes, so closing here would lose the live state under test.
    store->Flush();
    ASSERT_TRUE(fs::exists(data / "zarvok.db-wal"));
    const auto before = FolderContents(data);
    const auto printed = RunGame({"--print-save", "--data-dir", data.string()}, dir.path());
    EXPECT_EQ(printed.exitCode, 0) << printed.err;
    EXPECT_EQ(FolderContents(data), before);
    const auto json = nlohmann::json::parse(printed.out);
    EXPECT_EQ(json.at("rubies"), 42);
    EXPECT_EQ(json.at("userlanguage"), "caf\xEF\xBF\xBD \xEF\xBF\xBD");  // U+FFFD for each bad byte
}

struct DamagedFile {
    const char* name;
    std::function<void(const fs::path& db)> damage;
};

class PrintSaveOfDamage : public DataFolder, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(PrintSaveOfDamage, ChangesNoFileAndSaysItIsDamaged) {
    {
        zarvok_test::CaptureLog log;
        auto store = engine::OpenSqlitePreferences((data / "zarvok.db").string(), log);
        // 300 values of 200 bytes make 60,000 bytes, enough for the file to reach past byte
        // 28,672, where the CorruptPages damage ends.
        for (int i = 0; i < 300; ++i)
            store->SetString("key" + std::to_string(i), std::string(200, 'v'));
    }
    GetParam().damage(data / "zarvok.db");
    const auto before = FolderContents(data);
    const auto printed = RunGame({"--print-save", "--data-dir", data.string()}, dir.path());
    EXPECT_EQ(printed.exitCode, 1);
    EXPECT_NE(printed.err.find("is damaged"), std::string::npos) << printed.err;
    // Even with exit code 1 the standard output must parse as JSON; the complaint goes to the
    // error stream only.
    EXPECT_TRUE(nlohmann::json::accept(printed.out)) << printed.out;
    EXPECT_EQ(FolderContents(data), before);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PrintSaveOfDamage,
                         ::testing::Values(DamagedFile{"RandomBytes",
                                                       [](const fs::path& db) {
                                                           zarvok_test::WriteFile(
                                                               db, std::string(8192, '\x5A'));
                                                       }},
                                           DamagedFile{"CorruptPages",
                                                       [](const fs::path& db) {
                                                           // Opening with both in and out keeps the existing
                                                           // content; out alone would empty the file first.
                                                           std::fstream file(db, std::ios::binary |
                                                                                     std::ios::in |
                                                                                     std::ios::out);
                                                           // Skips 12,288 bytes, so SQLite's header at the
                                                           // start stays intact, then overwrites the next
                                                           // 16,384. The file still looks like a database and
                                                           // the damage shows only when later pages are read,
                                                           // unlike RandomBytes, which fails at the header.
                                                           file.seekp(4096 * 3);
                                                           file << std::string(4096 * 4, '\xA5');
                                                       }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
