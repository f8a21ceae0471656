// Rolling backups of the save: each start copies a store that holds keys into backups/, the
// folder keeps the newest few plus one a day for a week, and a damaged store comes back from the
// newest backup that opens sound. A backup that fails never touches the store.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>

#include "platform/engine/Preferences.h"
#include "platform/store/StoreBackups.h"
#include "platform_capture_log.h"
#include "platform_store_support.h"
#include "platform_temp_dir.h"
#include "sqlite_fault_vfs.h"

namespace {

namespace fs = std::filesystem;
using engine::StoreNotice;
using zarvok_test::CaptureLog;
using zarvok_test::FolderContents;

// Checks the life of a save and its backups on real SQLite files in a temporary folder. Opening
// the store is what triggers the work: a sound store with keys is copied to the backups folder,
// while a damaged, missing or emptied one is replaced from there. The tests therefore play several
// starts in a row, harm the files between them and look at the values, the notices, the log and
// the folder. Others call the backup functions directly with a chosen time, and the last group
// checks the pruning rule on plain lists without files.
constexpr std::time_t kNoon = 1773144000;  // 2026-03-10 12:00:00 UTC
constexpr std::time_t kHour = 3600, kDay = 24 * kHour;

// One log serves all starts of a test, so an expected count of errors covers the quiet starts as
// well as the one under test.
class StoreBackups : public ::testing::Test {
protected:
    StoreBackups() { options.backupsDir = backups.string(); }
    // Stands for one start of the game. Used as Start()->SetInt(...), the returned store is
    // destroyed at the end of the statement, so that line is a whole run: open, back up or
    // restore, write, close. Keep the pointer when the store has to stay open.
    std::unique_ptr<engine::Preferences> Start() {
        return engine::OpenSqlitePreferences(dbPath.string(), log, options);
    }
    // Gives the paths in the order of ListBackups, newest first, which the tests using front() and
    // whole-list comparisons rely on.
    std::vector<fs::path> Backups() const {
        std::vector<fs::path> found;
        for (const auto& backup : engine::ListBackups(dbPath, backups))
            found.push_back(backup.path);
        return found;
    }
    // Damages the store but keeps its size, so that it is neither missing nor empty. The seed is
    // fixed, so the damage is the same in each run.
    void OverwriteWithRandomBytes() {
        std::mt19937 random(7);
        std::string bytes(static_cast<std::size_t>(fs::file_size(dbPath)), '\0');
        for (char& byte : bytes) byte = static_cast<char>(random());
        zarvok_test::WriteFile(dbPath, bytes);
        // The write-ahead log may still hold good pages, so it goes too and nothing of the old
        // store can be read from it.
        fs::remove(dbPath.string() + "-wal");
        fs::remove(dbPath.string() + "-shm");
    }

    // Declared first because the paths below are built from it. It is also destroyed after them.
    zarvok_test::TempDir dir;
    fs::path dbPath = dir.path() / "zarvok.db";
    fs::path backups = dir.path() / "backups";
    CaptureLog log;
    engine::StoreOptions options;
};

TEST_F(StoreBackups, SecondStartBacksUpAndADestroyedStoreComesBackFromIt) {
    Start()->SetInt("rubies", 77);  // first start: nothing to back up yet
    EXPECT_TRUE(Backups().empty());
    EXPECT_FALSE(fs::exists(backups));
    // The backup is taken while opening, before coins is written, so it holds rubies alone.
    Start()->SetString("coins", "12.5");
    ASSERT_EQ(Backups().size(), 1u);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();

    OverwriteWithRandomBytes();
    auto store = Start();
    EXPECT_EQ(store->GetInt("rubies"), 77);
    EXPECT_FALSE(store->HasKey("coins"));  // written after the backup was taken
    ASSERT_EQ(store->Notices().size(), 1u);
    EXPECT_EQ(store->Notices()[0].kind, StoreNotice::Kind::kRestoredDamaged);
    const std::string when =
        engine::BackupTimeText(engine::ListBackups(dbPath, backups).back().time);
    EXPECT_EQ(store->Notices()[0].detail, when);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(log.ErrorContains("restored the backup of " + when)) << log.errors[0];
    // The damaged file is set aside under a new name, not deleted.
    EXPECT_TRUE(fs::exists(dbPath.string() + ".damaged-1"));
    // A restored store must also take new values. It is closed by reset() before the next start,
    // which has to find 78 and not restore 77 again.
    store->SetInt("rubies", 78);
    store.reset();
    EXPECT_EQ(Start()->GetInt("rubies"), 78);
}

// Each way a save can vanish without SQLite finding damage: the newest backup comes back, with a
// log line and the player's notice, and the backups stay as they were.
struct Loss {
    // A way of losing the save, with the phrase the log must use for it. inflict runs while no
    // store is open.
    const char* name;
    const char* logged;
    std::function<void(const fs::path& db)> inflict;
};

class LostStore : public StoreBackups, public ::testing::WithParamInterface<Loss> {};

TEST_P(LostStore, ComesBackFromTheNewestBackup) {
    Start()->SetInt("rubies", 77);
    Start()->SetInt("guide", 5);  // backs up rubies 77 at this start
    ASSERT_EQ(Backups().size(), 1u);
    GetParam().inflict(dbPath);
    // The two earlier starts were sound and logged no error, so the single error expected below
    // belongs to this one.
    auto store = Start();
    EXPECT_EQ(store->GetInt("rubies"), 77);
    ASSERT_EQ(store->Notices().size(), 1u);
    EXPECT_EQ(store->Notices()[0].kind, StoreNotice::Kind::kRestoredMissing);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(log.ErrorContains(GetParam().logged)) << log.errors[0];
    EXPECT_TRUE(log.ErrorContains("restored the backup of")) << log.errors[0];
    EXPECT_EQ(Backups().size(), 1u);
    store->SetInt("rubies", 78);
    store.reset();
    EXPECT_EQ(Start()->GetInt("rubies"), 78);
}

// Removes the files SQLite keeps beside the database. Saved rows may still be in the write-ahead
// log, so the loss is complete only without it. fs::remove accepts a file that is not there.
void RemoveJournals(const fs::path& db) {
    fs::remove(db.string() + "-wal");
    fs::remove(db.string() + "-shm");
}

// The first two cases harm the file itself. The other two leave a valid database that SQLite opens
// without complaint, so only the absence of keys reveals the loss.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LostStore,
    ::testing::Values(
        Loss{"Deleted", "is missing",
             [](const fs::path& db) {
                 fs::remove(db);
                 RemoveJournals(db);
             }},
        Loss{"CutToZeroBytes", "is empty (0 bytes)",
             [](const fs::path& db) {
                 fs::resize_file(db, 0);
                 RemoveJournals(db);
             }},
        Loss{"TableEmptied", "holds no saved keys",
             [](const fs::path& db) { zarvok_test::RawDatabase(db).Exec("DELETE FROM prefs"); }},
        Loss{"TableDropped", "holds no saved keys",
             [](const fs::path& db) { zarvok_test::RawDatabase(db).Exec("DROP TABLE prefs"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A run of fresh games after the last real one neither prunes it away nor takes its place.
TEST_F(StoreBackups, TheNewestBackupWithProgressIsKeptAndRestored) {
    // Progress means more than zero rubies here. The same test is given to BackUpDatabase and,
    // through the options, to each start.
    options.holdsProgress = [](const engine::Preferences& keys) {
        return keys.GetInt("rubies") > 0;
    };
    Start()->SetInt("rubies", 77);
    {
        zarvok_test::RawDatabase store(dbPath);
        // Thirty days before the noon of 2026-03-10 is 2026-02-08, the date in the file name
        // expected below. This is the only backup with rubies.
        ASSERT_TRUE(engine::BackUpDatabase(store.get(), dbPath, backups, log, kNoon - 30 * kDay,
                                           options.holdsProgress));
        // Keeps the key but sets it to 0, so the store still counts as one that holds keys and is
        // backed up, yet shows no progress.
        store.Exec("UPDATE prefs SET int_value = 0");
        // Twelve copies one second apart, ten days after the real one. That puts the real one
        // beyond both the newest five and the seven days.
        for (int start = 0; start < 12; ++start)
            ASSERT_TRUE(engine::BackUpDatabase(store.get(), dbPath, backups, log,
                                               kNoon - 20 * kDay + start, options.holdsProgress));
    }
    EXPECT_TRUE(fs::exists(backups / "zarvok-20260208-120000.db"));
    // The newest five of the twelve plus the one with progress.
    EXPECT_EQ(Backups().size(), 6u);
    fs::remove(dbPath);
    RemoveJournals(dbPath);
    // The restore passes over five newer backups whose rubies are 0 and takes the old one with 77.
    EXPECT_EQ(Start()->GetInt("rubies"), 77);
}

TEST_F(StoreBackups, ACopyCutShortIsClearedAtTheNextStart) {
    Start()->SetInt("rubies", 5);
    fs::create_directories(backups);
    // An unfinished copy is recognised by its whole name: store name, date, time and the .partial
    // ending. notes.db.partial shares only the ending and must stay.
    zarvok_test::WriteFile(backups / "zarvok-20260310-120000.db.partial", "half a copy");
    zarvok_test::WriteFile(backups / "notes.db.partial", "not ours");
    Start();
    EXPECT_FALSE(fs::exists(backups / "zarvok-20260310-120000.db.partial"));
    EXPECT_TRUE(fs::exists(backups / "notes.db.partial"));
    // The start that clears the leftover also makes its regular backup.
    EXPECT_EQ(Backups().size(), 1u);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(StoreBackups, NoBackupOfAStoreWithoutKeys) {
    Start();  // creates the file and its table, no keys
    Start();
    EXPECT_TRUE(Backups().empty());
    // Nothing to copy is an ordinary answer: an empty store and an absent file both give no backup
    // and no error.
    EXPECT_FALSE(engine::BackUpStore(dbPath, backups, log));
    EXPECT_FALSE(engine::BackUpStore(dir.path() / "absent.db", backups, log));
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(StoreBackups, DamagedNewestBackupIsPassedOverForAnOlderSoundOne) {
    Start()->SetInt("rubies", 5);
    const auto older = engine::BackUpStore(dbPath, backups, log);
    ASSERT_TRUE(older);
    // The age of a backup is read from its name, so renaming dates this one 2026-03-01. The
    // unreadable file below, dated a day later, is then the newest and is tried first.
    fs::rename(*older, backups / "zarvok-20260301-080000.db");
    zarvok_test::WriteFile(backups / "zarvok-20260302-080000.db", "not a database at all");
    OverwriteWithRandomBytes();
    auto store = Start();
    EXPECT_EQ(store->GetInt("rubies"), 5);
    EXPECT_TRUE(log.ErrorContains("does not open sound")) << log.errors[0];
    EXPECT_TRUE(log.ErrorContains("restored the backup of"));
}

TEST_F(StoreBackups, WithoutASoundBackupADamagedStoreStartsFresh) {
    Start()->SetInt("rubies", 5);
    // There has been one start only, on an empty folder, so no backup exists to restore.
    OverwriteWithRandomBytes();
    auto store = Start();
    EXPECT_TRUE(store->AllEntries().empty());
    // The player gets a notice for a restore, not for a fresh beginning. That is only logged.
    EXPECT_TRUE(store->Notices().empty());
    EXPECT_TRUE(log.ErrorContains("started a fresh one"));
}

TEST_F(StoreBackups, BackUpStoreCopiesALiveStoreWithoutChangingIt) {
    auto store = Start();
    store->SetString("axesString", "1,2,3");
    store->Flush();  // in the journal, not yet in the main file
    // Taken while the store is open and its last write is still in the journal. A copy that moved
    // the journal into the main file would change this listing.
    auto before = FolderContents(dir.path());
    const auto copy = engine::BackUpStore(dbPath, backups, log);
    ASSERT_TRUE(copy);
    auto after = FolderContents(dir.path());
    // The copy and the folder made for it are the expected additions. Everything else must match.
    after.erase(fs::relative(*copy, dir.path()).string());
    after.erase("backups");
    // The journal's index is memory shared with this process's own writer, which SQLite lets
    // every connection of the process mark; another process only reads it (checked with
    // --print-save, which reads the same way).
    before.erase("zarvok.db-shm");
    after.erase("zarvok.db-shm");
    EXPECT_EQ(after, before);
    // The row was only in the journal, so a plain copy of the main file would have missed it.
    EXPECT_EQ(zarvok_test::RawDatabase(*copy).Column("SELECT text_value FROM prefs"),
              std::vector<std::string>{"1,2,3"});
}

TEST_F(StoreBackups, FullDiskInTheBackupsFolderIsLoggedAndTheGameSavesOn) {
    Start()->SetInt("rubies", 5);
    // Faults are confined to the backups folder, so the store itself can still be opened and
    // written while the copy fails.
    zarvok_test::FaultyDisk disk(backups);
    disk.diskFull = true;
    auto store = Start();
    EXPECT_EQ(store->GetInt("rubies"), 5);
    EXPECT_TRUE(store->Notices().empty());
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(log.ErrorContains("Could not back up")) << log.errors[0];
    EXPECT_TRUE(fs::is_empty(backups));  // no partial copy left
    store->SetInt("rubies", 6);
    store->Flush();
    // Saving after the failed backup adds no further error.
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(zarvok_test::RawDatabase(dbPath).Column("SELECT int_value FROM prefs"),
              std::vector<std::string>{"6"});
}

TEST_F(StoreBackups, BackupsOfOneSecondTakeTheNextSequenceAndForeignFilesStay) {
    Start()->SetInt("rubies", 5);
    fs::create_directories(backups);
    // Each name misses the pattern in one way: no date and time, a date that is too short, another
    // store's name, and a time of day that does not exist.
    const std::vector<std::string> foreign{"notes.txt", "zarvok-2026.db",
                                           "other-20260310-120000.db", "zarvok-20260310-999999.db"};
    for (const auto& name : foreign) zarvok_test::WriteFile(backups / name, "not ours");
    zarvok_test::RawDatabase store(dbPath);
    // All three copies carry the same second. The first gets the plain name, the next two get -2
    // and -3, and the higher number counts as newer.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(engine::BackUpDatabase(store.get(), dbPath, backups, log, kNoon));
    EXPECT_EQ(Backups(), (std::vector<fs::path>{backups / "zarvok-20260310-120000-3.db",
                                                backups / "zarvok-20260310-120000-2.db",
                                                backups / "zarvok-20260310-120000.db"}));
    for (const auto& name : foreign) EXPECT_TRUE(fs::exists(backups / name)) << name;
    // A gap left by pruning is not reused: the newest copy must sort first.
    fs::remove(backups / "zarvok-20260310-120000-2.db");
    // With -2 removed, -3 is still the highest, so the next copy is -4. Filling the gap would sort
    // the new copy behind an older one.
    ASSERT_TRUE(engine::BackUpDatabase(store.get(), dbPath, backups, log, kNoon));
    EXPECT_EQ(Backups().front(), backups / "zarvok-20260310-120000-4.db");
}

// Which backups pruning removes: the newest five stay, and the newest of each of the last seven
// days (today included).
struct Pruning {
    const char* name;
    std::vector<std::time_t> ages;  // of the backups, seconds before now
    std::vector<int> removed;       // indexes into ages
    int withProgress = -1;          // index of the newest backup with progress, if any
};

class BackupPruning : public ::testing::TestWithParam<Pruning> {};

TEST_P(BackupPruning, KeepsTheNewestFewAndOneADayForAWeek) {
    std::vector<engine::StoreBackup> backups;
    // The name carries the index into ages, so the removed indexes translate directly to paths.
    for (std::size_t i = 0; i < GetParam().ages.size(); ++i)
        backups.push_back({"b" + std::to_string(i), kNoon - GetParam().ages[i], 1});
    std::vector<fs::path> expected;
    for (int i : GetParam().removed) expected.push_back("b" + std::to_string(i));
    // An empty path tells BackupsToRemove that no backup holds progress.
    const fs::path kept = GetParam().withProgress < 0
                              ? fs::path()
                              : fs::path("b" + std::to_string(GetParam().withProgress));
    auto removed = engine::BackupsToRemove(backups, kNoon, kept);
    // The order in which removals are listed is not checked, so both lists are sorted before they
    // are compared.
    std::sort(removed.begin(), removed.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(removed, expected);
}

// In SixTodayThenTwoADayAWeekBack, 0 to 4 are the newest five and 5 is an extra of today. Of
// yesterday's pair 6 stays and 7 goes, and of the pair six days back 8 stays and 9 goes. 10 is
// seven days back, outside the week that includes today. In DaysFollowTheCalendar, 11.5 hours
// before noon is still today, so 5 goes, while 12.5 hours before is yesterday's newest, so 6
// stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, BackupPruning,
    ::testing::Values(
        Pruning{"FiveToday", {0, 1, 2, 3, 4}, {}},
        Pruning{"EightToday", {0, 1, 2, 3, 4, 5, 6, 7}, {5, 6, 7}},
        Pruning{"OrderOfTheListDoesNotMatter", {7, 3, 0, 6, 1, 5, 2, 4}, {0, 3, 5}},
        Pruning{"OneADayForTenDays",
                {0, kDay, 2 * kDay, 3 * kDay, 4 * kDay, 5 * kDay, 6 * kDay, 7 * kDay, 8 * kDay,
                 9 * kDay},
                {7, 8, 9}},
        Pruning{"SixTodayThenTwoADayAWeekBack",
                {0, 1, 2, 3, 4, 5, kDay, kDay + kHour, 6 * kDay, 6 * kDay + kHour, 7 * kDay},
                {5, 7, 9, 10}},
        // 2026-03-10 00:30 is today, 2026-03-09 23:30 yesterday.
        Pruning{"DaysFollowTheCalendar",
                {0, 1, 2, 3, 4, 11 * kHour + 1800, 12 * kHour + 1800, 12 * kHour + 2400},
                {5, 7}},
        Pruning{"FromTheFutureCountsAmongTheNewest", {-kDay, 0, 1, 2, 3, 4}, {5}},
        Pruning{"NewestWithProgressStaysHoweverOld",
                {0, 1, 2, 3, 4, 5, 30 * kDay, 31 * kDay},
                {5, 7},
                6},
        Pruning{"NewestWithProgressAmongTheNewestRemovesNothingMore", {0, 1, 2, 3, 4, 5}, {5}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
