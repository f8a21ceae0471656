// The preference stores: kinds of value, round trips through the SQLite file, what a flush
// writes, and how a damaged or unwritable save file is survived.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "platform/engine/Preferences.h"
#include "platform/store/MemoryPreferences.h"
#include "platform_capture_log.h"
#include "platform_store_support.h"
#include "platform_temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::Preferences;
using zarvok_test::CaptureLog;
using zarvok_test::RawDatabase;
using zarvok_test::TempDir;
using zarvok_test::WriteFile;

// Every store behaves the same in memory; run the shared checks on both kinds.
struct StoreKind {
    const char* name;
    // The opener gets a folder and a log so that both kinds fit one signature: the memory store
    // ignores them, while the SQLite one puts its file in the folder.
    std::function<std::unique_ptr<Preferences>(const fs::path& dir, CaptureLog& log)> open;
};

class AnyStore : public ::testing::TestWithParam<StoreKind> {
protected:
    TempDir dir;
    CaptureLog log;
    // Must stay the last member: it is built from the folder and the log above it and destroyed
    // before them, so a store that saves as it closes still has its folder.
    std::unique_ptr<Preferences> store = GetParam().open(dir.path(), log);
};

// A read of the other kind gives the caller's default, with no conversion: "5000" read as an int
// yields -1. Setting a key again replaces its value and its kind, so the old text is gone after
// SetInt.
TEST_P(AnyStore, IntsAndStringsAreSeparateKindsPerKey) {
    store->SetString("coins", "5000");
    EXPECT_EQ(store->GetInt("coins", -1), -1);
    EXPECT_EQ(store->GetString("coins"), "5000");
    store->SetInt("coins", 7);
    EXPECT_EQ(store->GetInt("coins"), 7);
    EXPECT_EQ(store->GetString("coins", "absent"), "absent");
    EXPECT_EQ(store->GetInt("missing", 4), 4);
    EXPECT_EQ(store->GetString("missing", "0,0,0,0"), "0,0,0,0");
}

TEST_P(AnyStore, DeleteRemovesTheKey) {
    store->SetString("dailyRewardTime", "3_5");
    ASSERT_TRUE(store->HasKey("dailyRewardTime"));
    store->DeleteKey("dailyRewardTime");
    // Deleting a key that was never stored must pass without harm to the rest.
    store->DeleteKey("neverWritten");
    EXPECT_FALSE(store->HasKey("dailyRewardTime"));
    EXPECT_EQ(store->GetString("dailyRewardTime", "none"), "none");
}

TEST_P(AnyStore, AllEntriesAreSortedByKeyWithTheirKind) {
    store->SetString("lastDay", "35");
    store->SetInt("guide", 5);
    store->SetString("coins", "1.5E+20");
    // The keys were set in the order lastDay, guide, coins, so a store that listed them in order
    // of insertion would fail here.
    const auto entries = store->AllEntries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].key, "coins");
    EXPECT_EQ(entries[1].key, "guide");
    EXPECT_TRUE(entries[1].isInt);
    EXPECT_EQ(entries[1].intValue, 5);
    EXPECT_EQ(entries[2].key, "lastDay");
    EXPECT_FALSE(entries[2].isInt);
    EXPECT_EQ(entries[2].stringValue, "35");
}

INSTANTIATE_TEST_SUITE_P(Stores, AnyStore,
                         ::testing::Values(StoreKind{"Memory",
                                                     [](const fs::path&, CaptureLog&) {
                                                         return engine::MakeMemoryPreferences();
                                                     }},
                                           StoreKind{"Sqlite",
                                                     [](const fs::path& dir, CaptureLog& log) {
                                                         return engine::OpenSqlitePreferences(
                                                             (dir / "zarvok.db").string(), log);
                                                     }}),
                         [](const auto& info) { return std::string(info.param.name); });

// The second flush has nothing new to save and still counts: the number is of calls, not of
// writes.
TEST(MemoryPreferences, CountsFlushes) {
    engine::MemoryPreferences store;
    store.SetInt("rubies", 3);
    store.Flush();
    store.Flush();
    EXPECT_EQ(store.flushCount(), 2);
}

class SqliteStore : public ::testing::Test {
protected:
    std::unique_ptr<Preferences> Open() {
        // Every store a test opens reports to the same log, so error counts add up over
        // reopenings. Tests rely on that when they expect still one error after a second Open().
        return engine::OpenSqlitePreferences(dbPath.string(), log);
    }
    TempDir dir;
    fs::path dbPath = dir.path() / "save" / "nested" / "zarvok.db";  // folders not there yet
    CaptureLog log;
};

TEST_F(SqliteStore, ReopenReadsBackEveryKindOfValue) {
    // The length is given because a string built from the bare literal would end at the zero byte
    // and hold only "a".
    const std::string withNul("a\0b", 3);
    {
        auto store = Open();
        // The lowest 32-bit int, written as a subtraction because 2147483648 does not fit in an
        // int before the minus sign is applied.
        store->SetInt("rubies", -2147483647 - 1);
        store->SetInt("matCount", 2147483647);
        store->SetString("coins", "409.6");
        store->SetString("axesString", "");
        store->SetString("text", "O'Brien\"; DROP TABLE prefs; --");
        store->SetString("nul", withNul);
        store->SetString("userlanguage", "日本語");
        store->SetInt("gone", 1);
        // Puts "gone" on disk first, so the delete below has to remove a stored row and not just a
        // change still waiting in memory.
        store->Flush();
        store->DeleteKey("gone");
        store->SetString("unflushed", "kept by the destructor");
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("rubies"), -2147483647 - 1);
    EXPECT_EQ(store->GetInt("matCount"), 2147483647);
    EXPECT_EQ(store->GetString("coins"), "409.6");
    // An empty text is a value of its own: the key exists, and the default is not used.
    EXPECT_TRUE(store->HasKey("axesString"));
    EXPECT_EQ(store->GetString("axesString", "default"), "");
    EXPECT_EQ(store->GetString("text"), "O'Brien\"; DROP TABLE prefs; --");
    EXPECT_EQ(store->GetString("nul"), withNul);
    EXPECT_EQ(store->GetString("userlanguage"), "日本語");
    EXPECT_FALSE(store->HasKey("gone"));
    EXPECT_EQ(store->GetString("unflushed"), "kept by the destructor");
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(SqliteStore, UsesWalJournal) {
    // The temporary store is destroyed at the end of this statement, which saves the key and
    // closes the file. WAL mode is recorded in the database file itself, so the plain connection
    // below can see it.
    Open()->SetInt("guide", 1);
    RawDatabase raw(dbPath);
    EXPECT_EQ(raw.Column("PRAGMA journal_mode"), std::vector<std::string>{"wal"});
}

// A small save rewritten a thousand times keeps a small journal: the disk a game needs stays
// close to the size of its save.
TEST_F(SqliteStore, JournalStaysSmallOverAThousandSaves) {
    // 320 KiB, against roughly 12 MB of text written over the thousand saves (1000 times 12 KiB).
    // The bound holds only if the journal's space is used again and again.
    constexpr std::uintmax_t kJournalBound = 320 * 1024;
    auto store = Open();
    std::uintmax_t largest = 0;
    for (int save = 0; save < 1000; ++save) {
        // The letter moves on with each save ('a' at 0, 'z' at 25, 'a' again at 26), so the text
        // always differs from the one before and has to be written.
        store->SetString("axesString", std::string(12 * 1024, static_cast<char>('a' + save % 26)));
        store->SetInt("rubies", save);
        store->Flush();
        // Measured while the store is open, since SQLite deletes the journal when the last
        // connection closes. The largest size over all saves counts, not the final one.
        largest = std::max(largest, fs::file_size(dbPath.string() + "-wal"));
    }
    EXPECT_LE(largest, kJournalBound);
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(SqliteStore, FlushWritesOnlyChangedKeys) {
    {
        auto store = Open();
        for (int i = 0; i < 10; ++i) store->SetInt("k" + std::to_string(i), i);
    }
    {
        RawDatabase raw(dbPath);
        // Triggers live in the database file, so they also fire for the store's own connection and
        // note each row it touches. They are planted after the ten keys are saved, so those first
        // inserts are not counted. A delete has no new row, hence old.key.
        ASSERT_EQ(raw.Exec("CREATE TABLE writes(key TEXT);"
                           "CREATE TRIGGER on_insert AFTER INSERT ON prefs BEGIN INSERT INTO "
                           "writes VALUES(new.key); END;"
                           "CREATE TRIGGER on_update AFTER UPDATE ON prefs BEGIN INSERT INTO "
                           "writes VALUES(new.key); END;"
                           "CREATE TRIGGER on_delete AFTER DELETE ON prefs BEGIN INSERT INTO "
                           "writes VALUES(old.key); END;"),
                  SQLITE_OK);
    }
    auto store = Open();
    store->SetInt("k1", 100);     // changed
    store->SetInt("k2", 2);       // same value: no change
    store->SetString("k3", "3");  // same digits, other kind: a change
    store->DeleteKey("k4");
    store->Flush();
    RawDatabase raw(dbPath);
    auto written = raw.Column("SELECT key FROM writes ORDER BY key");
    // k2 is missing because it was set to the value it already had.
    EXPECT_EQ(written, (std::vector<std::string>{"k1", "k3", "k4"}));
    store->Flush();  // nothing changed since
    // Still the three rows from the first flush, so the second one touched no key.
    EXPECT_EQ(raw.Column("SELECT count(*) FROM writes"), std::vector<std::string>{"3"});
    EXPECT_EQ(raw.Column("SELECT kind || ':' || text_value FROM prefs WHERE key = 'k3'"),
              std::vector<std::string>{"1:3"});
}

// A changed key is written in its own row: a replace would delete the row and insert a new one,
// writing the key index's page as well as the table's at every save.
TEST_F(SqliteStore, AChangedKeyIsUpdatedInItsRow) {
    {
        auto store = Open();
        for (int i = 0; i < 10; ++i) store->SetInt("k" + std::to_string(i), i);
    }
    const auto rowOf = [this](const char* key) {
        // Opens a fresh connection for each call, so it sees only what has been committed. The key
        // is a text, so rowid is a separate number, and a row inserted anew would normally get one
        // above the highest in the table instead of keeping its own.
        return RawDatabase(dbPath).Column(std::string("SELECT rowid FROM prefs WHERE key = '") +
                                          key + "'");
    };
    const auto before = rowOf("k3");
    // Without this, two empty results would compare equal further down and the test would prove
    // nothing.
    ASSERT_EQ(before.size(), 1u);
    auto store = Open();
    store->SetString("k3", "three");  // another kind and value
    store->SetInt("k5", 50);
    store->Flush();
    EXPECT_EQ(rowOf("k3"), before);
    // Joining NULL to a text gives NULL in SQL, so coalesce shows an empty column as '-'.
    // "1:-:three" thus also proves that the old int of k3 was cleared when its kind changed.
    EXPECT_EQ(RawDatabase(dbPath).Column(
                  "SELECT kind || ':' || coalesce(int_value, '-') || ':' || "
                  "coalesce(text_value, '-') FROM prefs WHERE key IN ('k3', 'k5') ORDER BY key"),
              (std::vector<std::string>{"1:-:three", "0:50:-"}));
}

TEST_F(SqliteStore, FlushWithNothingChangedOpensNoTransaction) {
    auto store = Open();
    store->SetInt("guide", 1);
    store->Flush();
    RawDatabase writer(dbPath);
    // With the lock held here, a store that tried to start a write would fail and log it, so an
    // empty log shows that it did not try.
    ASSERT_EQ(writer.Exec("BEGIN IMMEDIATE"), SQLITE_OK);  // holds the write lock
    store->Flush();
    store->SetInt("guide", 1);  // unchanged value
    store->Flush();
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    writer.Exec("ROLLBACK");
}

TEST_F(SqliteStore, FailedFlushIsLoggedAndRetriedAtTheNextFlush) {
    auto store = Open();
    store->SetInt("rubies", 10);
    {
        RawDatabase writer(dbPath);
        ASSERT_EQ(writer.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
        store->Flush();
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_NE(log.errors[0].find("Could not save preferences"), std::string::npos)
            << log.errors[0];
        // In WAL mode a reader is not blocked by the writer's lock, so this third connection can
        // look at the table while the lock is held.
        EXPECT_TRUE(RawDatabase(dbPath).Column("SELECT key FROM prefs").empty());
    }
    // The writer's connection closed with the block above, which rolled back its transaction and
    // freed the lock. Nothing is set again here, so the key must have stayed marked as unsaved
    // after the failure.
    store->Flush();
    EXPECT_EQ(log.errors.size(), 1u);
    RawDatabase raw(dbPath);
    EXPECT_EQ(raw.Column("SELECT int_value FROM prefs WHERE key = 'rubies'"),
              std::vector<std::string>{"10"});
}

TEST_F(SqliteStore, AfterCommitHearsOfEachFlushThatWroteAndOfNoOther) {
    int commits = 0;
    engine::StoreOptions options;
    // Holds a reference to the counter, which is declared before the store and so outlives it,
    // even if closing the store were to call this.
    options.afterCommit = [&commits] { ++commits; };
    auto store = engine::OpenSqlitePreferences(dbPath.string(), log, options);
    store->SetInt("guide", 1);
    store->Flush();
    EXPECT_EQ(commits, 1);
    store->Flush();             // nothing changed
    store->SetInt("guide", 1);  // the same value
    store->Flush();
    EXPECT_EQ(commits, 1);
    store->SetInt("guide", 2);
    {
        RawDatabase writer(dbPath);
        ASSERT_EQ(writer.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
        store->Flush();  // fails: the keys stay for the next flush
        EXPECT_EQ(commits, 1);
    }
    // Writes the 2 left over from the failed flush, and only now does the count rise.
    store->Flush();
    EXPECT_EQ(commits, 2);
}

// Each way a save file can be bad; the store must log it, move it aside and start fresh.
struct Damage {
    const char* name;
    const char* logged;  // part of the reason in the log line
    // Runs when the save's folder exists, and must leave a file at `db`, since the test reads its
    // size straight afterwards.
    std::function<void(const fs::path& db)> inflict;
};

// SqliteStore is already a test class, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class DamagedSave : public SqliteStore, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedSave, IsLoggedMovedAsideAndReplacedByAFreshStore) {
    // The fixture's path lies in folders that do not exist yet, and neither a stream nor SQLite
    // would create them.
    fs::create_directories(dbPath.parent_path());
    GetParam().inflict(dbPath);
    // Taken before the store opens the file, to show later that the file set aside has the size of
    // the damaged one.
    const auto damagedSize = fs::file_size(dbPath);
    {
        auto store = Open();
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_TRUE(log.ErrorContains("is damaged")) << log.errors[0];
        EXPECT_TRUE(log.ErrorContains(GetParam().logged)) << log.errors[0];
        EXPECT_TRUE(log.ErrorContains("zarvok.db.damaged-1")) << log.errors[0];
        EXPECT_TRUE(store->AllEntries().empty());
        store->SetString("coins", "5000");
    }
    const fs::path aside = dbPath.string() + ".damaged-1";
    ASSERT_TRUE(fs::exists(aside));
    EXPECT_EQ(fs::file_size(aside), damagedSize);
    // Opening again shows that the fresh store reached the disk under the usual name, and the
    // count below that it was not taken for damaged in turn.
    EXPECT_EQ(Open()->GetString("coins"), "5000");
    EXPECT_EQ(log.errors.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedSave,
    ::testing::Values(Damage{"Garbage", "not a database",
                             [](const fs::path& db) {
                                 WriteFile(db, std::string(5000, 'x') + "not a save at all");
                             }},
                      Damage{"OtherTables", "other tables (scores, settings)",
                             [](const fs::path& db) {
                                 // A sound SQLite file, so it opens without error; what gives it
                                 // away is its list of tables.
                                 RawDatabase raw(db);
                                 raw.Exec(
                                     "CREATE TABLE scores(name TEXT, points INTEGER);"
                                     "CREATE TABLE settings(k TEXT, v TEXT);"
                                     "INSERT INTO scores VALUES('ann', 12)");
                             }},
                      Damage{"ForeignJournalReplayed", "other tables (notes)",
                             [](const fs::path& db) {
                                 RawDatabase(db).Exec(
                                     "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER, "
                                     "int_value INTEGER, text_value TEXT);"
                                     "INSERT INTO prefs VALUES('rubies', 0, 3, NULL)");
                                 // Another program's database, caught with its journal unmerged.
                                 const fs::path other = db.parent_path() / "other.db";
                                 // Must stay open until the copy below: closing the last
                                 // connection would merge the journal into other.db and delete it.
                                 // Turning off automatic checkpoints likewise keeps the table in
                                 // the journal.
                                 RawDatabase foreign(other);
                                 foreign.Exec(
                                     "PRAGMA journal_mode=WAL;"
                                     "PRAGMA wal_autocheckpoint=0;"
                                     "CREATE TABLE notes(body TEXT);"
                                     "INSERT INTO notes VALUES('hello')");
                                 // SQLite finds a journal by name only, so it takes this one as
                                 // belonging to the save and reads its pages in place of the
                                 // save's own. The save then seems to hold notes and not prefs.
                                 fs::copy_file(other.string() + "-wal", db.string() + "-wal");
                             }},
                      Damage{"WrongSchema", "unexpected table layout",
                             [](const fs::path& db) {
                                 RawDatabase(db).Exec("CREATE TABLE prefs(name TEXT, value BLOB)");
                             }},
                      Damage{"CorruptPages", "malformed",
                             [](const fs::path& db) {
                                 {
                                     // The inner block closes the database, so all its pages are
                                     // on disk before the bytes are overwritten.
                                     RawDatabase raw(db);
                                     // 400 rows of 200 characters come to at least 80,000 bytes,
                                     // about 20 pages of 4096, so the range spoiled below lies
                                     // well inside the file.
                                     raw.Exec(
                                         "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER, "
                                         "int_value INTEGER, text_value TEXT);"
                                         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                                         "FROM n WHERE i < 400) "
                                         "INSERT INTO prefs SELECT 'key' || i, 1, NULL, "
                                         "printf('%.200c', 'v') FROM n");
                                 }
                                 // Opening for both reading and writing keeps the contents;
                                 // opening for writing alone would empty the file.
                                 std::fstream file(db,
                                                   std::ios::binary | std::ios::in | std::ios::out);
                                 // Spoils bytes 12288 to 28671, which are pages 4 to 7 at a page
                                 // size of 4096. The first page, with the header and the table
                                 // list, stays whole, so the file still passes for a database and
                                 // the damage shows only when its rows are read.
                                 file.seekp(4096 * 3);
                                 file << std::string(4096 * 4, '\xA5');
                             }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqliteStore, SecondDamageTakesTheNextFreeName) {
    fs::create_directories(dbPath.parent_path());
    for (int round = 1; round <= 2; ++round) {
        WriteFile(dbPath, "garbage round " + std::to_string(round) + std::string(2000, '!'));
        // The returned store is dropped at once, which closes the file, so the next round can
        // write garbage over the fresh database. By then damaged-1 is taken and must not be
        // overwritten.
        Open();
    }
    EXPECT_TRUE(fs::exists(dbPath.string() + ".damaged-1"));
    EXPECT_TRUE(fs::exists(dbPath.string() + ".damaged-2"));
    EXPECT_TRUE(log.ErrorContains("zarvok.db.damaged-2"));
}

TEST_F(SqliteStore, UnwritableFolderStillGivesAWorkingSessionStore) {
    // A plain file in the folder's place makes creating the folder fail for every user, root
    // included, which permissions would not.
    WriteFile(dir.path() / "file", "a file where the save folder should be");
    auto store = engine::OpenSqlitePreferences((dir.path() / "file" / "zarvok.db").string(), log);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(log.ErrorContains("Cannot save")) << log.errors[0];
    ASSERT_EQ(store->Notices().size(), 1u);
    EXPECT_EQ(store->Notices()[0].kind, engine::StoreNotice::Kind::kCannotSave);
    store->SetInt("rubies", 5);
    // There is no file to write to, yet the value must remain readable for the rest of the
    // session.
    store->Flush();
    EXPECT_EQ(store->GetInt("rubies"), 5);
}

}  // namespace
