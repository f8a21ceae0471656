// A save file that is sound but cannot be written at the moment (a full disk, a read-only file or
// folder), and one with a bad row: nothing is set aside, the game plays from what was saved, and
// saving resumes once the disk allows it. The disk's faults come from a VFS shim, so the tests are
// real even as root, where chmod does not stop a write.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/engine/Preferences.h"
#include "platform_capture_log.h"
#include "platform_store_support.h"
#include "platform_temp_dir.h"
#include "sqlite_fault_vfs.h"

namespace {

namespace fs = std::filesystem;
using engine::Preferences;
using engine::StoreNotice;
using zarvok_test::CaptureLog;
using zarvok_test::FaultyDisk;
using zarvok_test::FolderContents;
using zarvok_test::RawDatabase;

class StoreFaults : public ::testing::Test {
protected:
    StoreFaults() {
        options.steadySeconds = [this] { return now; };
    }

    std::unique_ptr<Preferences> Open() {
        return engine::OpenSqlitePreferences(dbPath.string(), log, options);
    }
    // A game saved and closed the usual way.
    void SaveAGame() {
        auto store = Open();
        store->SetInt("rubies", 120);
        store->SetString("coins", "987.5");
        store->SetString("axesString", "3,0,1,0");
    }
    void ExpectTheSavedGame(Preferences& store) {
        EXPECT_EQ(store.GetInt("rubies"), 120);
        EXPECT_EQ(store.GetString("coins"), "987.5");
        EXPECT_EQ(store.GetString("axesString"), "3,0,1,0");
    }
    static bool CannotSave(const Preferences& store) {
        const auto notices = store.Notices();
        return notices.size() == 1 && notices[0].kind == StoreNotice::Kind::kCannotSave;
    }

    zarvok_test::TempDir dir;
    fs::path dbPath = dir.path() / "zarvok.db";
    CaptureLog log;
    double now = 1000;
    engine::StoreOptions options;
};

TEST_F(StoreFaults, DiskFullAtLaunchMovesNothingAndSavesOnceSpaceIsBack) {
    SaveAGame();
    const auto before = FolderContents(dir.path());
    {
        FaultyDisk disk(dir.path());
        disk.diskFull = true;
        auto store = Open();
        ExpectTheSavedGame(*store);
        EXPECT_TRUE(CannotSave(*store));
        EXPECT_TRUE(store->SavingFails());  // before any flush: it has no file to write
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_TRUE(log.ErrorContains("Cannot save")) << log.errors[0];
        EXPECT_EQ(FolderContents(dir.path()), before);  // nothing moved, made or changed

        // Saving keeps failing: one log line a minute at most, the changes kept.
        store->SetInt("rubies", 130);
        store->Flush();
        now += 30;
        store->Flush();
        EXPECT_EQ(log.errors.size(), 1u);
        now += 31;
        store->Flush();
        ASSERT_EQ(log.errors.size(), 2u);
        EXPECT_TRUE(log.ErrorContains("Could not save preferences")) << log.errors[1];
        EXPECT_EQ(FolderContents(dir.path()), before);

        disk.diskFull = false;
        store->SetString("coins", "1000");
        store->Flush();
        EXPECT_FALSE(store->SavingFails());
        EXPECT_EQ(log.errors.size(), 2u);
        EXPECT_EQ(log.infos.back(), "Saving to \"" + dbPath.string() + "\" works again");
    }
    RawDatabase raw(dbPath);
    EXPECT_EQ(raw.Column("SELECT key || '=' || coalesce(int_value, text_value) FROM prefs "
                         "ORDER BY key"),
              (std::vector<std::string>{"axesString=3,0,1,0", "coins=1000", "rubies=130"}));
}

// What the player is told of: a flush that fails in play, or the copy made after a good one.
TEST_F(StoreFaults, SavingFailsWhileTheDiskIsFullOrTheCopyAfterACommitFails) {
    bool copyFails = false;
    options.copyFails = [&copyFails] { return copyFails; };
    FaultyDisk disk(dir.path());
    auto store = Open();
    store->SetInt("rubies", 1);
    store->Flush();
    EXPECT_FALSE(store->SavingFails());

    disk.diskFull = true;
    store->SetInt("rubies", 2);
    store->Flush();
    EXPECT_TRUE(store->SavingFails());
    disk.diskFull = false;
    store->Flush();
    EXPECT_FALSE(store->SavingFails());

    copyFails = true;
    EXPECT_TRUE(store->SavingFails());
    copyFails = false;
    EXPECT_FALSE(store->SavingFails());
}

TEST_F(StoreFaults, ReadOnlyStoreIsPlayedFromUntouchedAndSavedWhenWritableAgain) {
    SaveAGame();
    const auto before = FolderContents(dir.path());
    FaultyDisk disk(dir.path());
    disk.readOnly = true;
    auto store = Open();
    ExpectTheSavedGame(*store);
    EXPECT_TRUE(CannotSave(*store));
    EXPECT_EQ(log.errors.size(), 1u);
    store->SetInt("rubies", 95);
    store->Flush();
    EXPECT_EQ(FolderContents(dir.path()), before);

    disk.readOnly = false;
    store->Flush();
    EXPECT_EQ(RawDatabase(dbPath).Column("SELECT int_value FROM prefs WHERE key = 'rubies'"),
              std::vector<std::string>{"95"});
    EXPECT_EQ(log.errors.size(), 1u);
}

// With no save to read, the session may only create one later if none appeared meanwhile: keys
// of a game it never read are never overwritten with a fresh one.
TEST_F(StoreFaults, FreshSessionInAReadOnlyFolderNeverOverwritesASaveThatAppearsLater) {
    FaultyDisk disk(dir.path());
    disk.readOnly = true;
    auto store = Open();
    EXPECT_TRUE(CannotSave(*store));
    EXPECT_FALSE(fs::exists(dbPath));
    store->SetString("coins", "5000");
    store->Flush();

    disk.readOnly = false;
    RawDatabase(dbPath).Exec(
        "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER, int_value INTEGER, "
        "text_value TEXT); INSERT INTO prefs VALUES('coins', 1, NULL, '123456')");
    now += 61;
    store->Flush();
    EXPECT_TRUE(log.ErrorContains("holds keys this session never read")) << log.errors.back();
    EXPECT_EQ(RawDatabase(dbPath).Column("SELECT text_value FROM prefs"),
              std::vector<std::string>{"123456"});
}

TEST_F(StoreFaults, FreshSessionInAReadOnlyFolderSavesOnceItIsWritable) {
    FaultyDisk disk(dir.path());
    disk.readOnly = true;
    auto store = Open();
    store->SetInt("guide", 2);
    store->Flush();
    disk.readOnly = false;
    store->Flush();
    EXPECT_EQ(RawDatabase(dbPath).Column("SELECT int_value FROM prefs WHERE key = 'guide'"),
              std::vector<std::string>{"2"});
}

TEST_F(StoreFaults, SomethingThatIsNoFileIsLeftAloneAndTheSessionPlaysUnsaved) {
    fs::create_directories(dbPath / "inside");
    zarvok_test::WriteFile(dbPath / "inside" / "keep.txt", "mine");
    const auto before = FolderContents(dir.path());
    auto store = Open();
    EXPECT_TRUE(CannotSave(*store));
    store->SetInt("rubies", 1);
    store->Flush();
    EXPECT_EQ(store->GetInt("rubies"), 1);
    EXPECT_EQ(FolderContents(dir.path()), before);
}

// Each kind of bad row costs its key only.
struct BadRow {
    const char* name;
    const char* row;     // VALUES of the bad "rubies" row
    const char* logged;  // part of its log line
};

class BadRowInStore : public StoreFaults, public ::testing::WithParamInterface<BadRow> {};

TEST_P(BadRowInStore, DropsOnlyThatKey) {
    SaveAGame();
    {
        RawDatabase raw(dbPath);
        ASSERT_EQ(raw.Exec(std::string("INSERT OR REPLACE INTO prefs VALUES('rubies', ") +
                           GetParam().row + ")"),
                  SQLITE_OK);
    }
    auto store = Open();
    EXPECT_FALSE(store->HasKey("rubies"));
    EXPECT_EQ(store->GetInt("rubies", 7), 7);
    EXPECT_EQ(store->GetString("coins"), "987.5");
    EXPECT_EQ(store->GetString("axesString"), "3,0,1,0");
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(log.ErrorContains("\"rubies\"")) << log.errors[0];
    EXPECT_TRUE(log.ErrorContains(GetParam().logged)) << log.errors[0];
    EXPECT_TRUE(store->Notices().empty());
    EXPECT_FALSE(fs::exists(dbPath.string() + ".damaged-1"));

    store->SetInt("rubies", 40);
    store.reset();
    EXPECT_EQ(Open()->GetInt("rubies"), 40);
    EXPECT_EQ(log.errors.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BadRowInStore,
    ::testing::Values(BadRow{"BeyondInt32", "0, 3000000000, NULL", "int 3000000000"},
                      BadRow{"BelowInt32", "0, -2147483649, NULL", "int -2147483649"},
                      BadRow{"NullInt", "0, NULL, NULL", "NULL where an int belongs"},
                      BadRow{"NullText", "1, NULL, NULL", "NULL where a text belongs"},
                      BadRow{"RealForInt", "0, 1.5, NULL", "real"},
                      BadRow{"BlobForText", "1, NULL, x'00ff'", "blob"},
                      BadRow{"UnknownKind", "7, NULL, '5000'", "unknown kind int 7"},
                      BadRow{"NullKind", "NULL, 5, NULL", "unknown kind NULL"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
