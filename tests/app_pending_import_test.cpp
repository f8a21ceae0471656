// A save the player handed in (the browser's upload) waits in the data folder, and the next start
// imports it before the store opens: a sound one replaces the save, which is backed up beside it;
// anything else leaves every byte of the save as it was. The file goes either way, and once the
// game is up a tip tells the player how it went, in their language.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/DataDirectory.h"
#include "app/MainScene.h"
#include "app/PendingImport.h"
#include "app/SaveDump.h"
#include "app/SaveImport.h"
#include "platform/engine/HeadlessGame.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Ui.h"
#include "platform_capture_log.h"
#include "platform_temp_dir.h"
#include "shell/TipsManager.h"
#include "state/GameDataManager.h"

namespace Quillmoor::Zarvok {
namespace {

namespace fs = std::filesystem;
using Kind = engine::StoreNotice::Kind;
using zarvok_test::CaptureLog;
using zarvok_test::TempDir;

constexpr double kStartTime = 1772704800;  // 2026-03-05 10:00:00
constexpr double kNextDay = kStartTime + 86400;

// The folder's save as a game of `language` left it: `mats` mats, a level-2 axe on the first.
void PlayInto(const fs::path& dataDir, int mats, const std::string& language) {
    CaptureLog log;
    fs::create_directories(dataDir);
    auto store = engine::OpenSqlitePreferences(SaveDatabasePath(dataDir).string(), log);
    store->SetInt("matCount", mats);
    std::string axes = "2";
    for (int i = 1; i < mats; ++i) axes += ",0";
    store->SetString("axesString", axes);
    store->SetInt("guide", 5);
    store->SetString("userlanguage", language);
    engine::HeadlessOptions options;
    options.startTime = kStartTime;
    engine::HeadlessGame game(MainSceneBuilder({}), std::move(store), options);
    game.Advance(2);
    game.Quit();
}

std::string TextOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Every file of the folder with its bytes.
std::map<std::string, std::string> BytesOf(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& file : fs::directory_iterator(dir))
        if (file.is_regular_file()) files[file.path().filename().string()] = TextOf(file.path());
    return files;
}

// The text of `key` in the shipped language file `code`.
std::string ShippedText(const std::string& code, const std::string& key) {
    std::ifstream in(fs::path(ZARVOK_SOURCE_ASSETS) / "i18n" / (code + ".json"));
    return nlohmann::json::parse(in).at(key).get<std::string>();
}

struct Started {
    std::string tip;  // the tip shown once the loading screen is gone; empty: none
    int mats = 0;
    std::string axes;
};

// The start of the browser's game: the pending file first, then the store opened with what the
// import did to tell, then the game until its loading screen is gone.
Started Start(const fs::path& dataDir, std::optional<engine::StoreNotice>& notice) {
    CaptureLog log;
    notice = ImportPendingSave(dataDir, kNextDay, log);
    engine::StoreOptions store = GameStoreOptions(dataDir);
    if (notice) store.notices.push_back(*notice);
    engine::HeadlessOptions options;
    options.startTime = kNextDay;
    engine::HeadlessGame game(
        MainSceneBuilder({}),
        engine::OpenSqlitePreferences(SaveDatabasePath(dataDir).string(), log, store), options);
    game.RunFrames(1);
    game.Advance(4);  // the loading screen hides after 3 seconds
    const bool shown = game.scene().FindIncludingInactive("TipsUI")->activeInHierarchy();
    const GameDataManager& data = GameDataManager::Get();
    return {shown ? Plus::TipsManager::Get().messageTransform->text() : "", data.matCount,
            data.axesString};
}

TEST(AppPendingImport, ASoundSaveReplacesTheGameWhichIsBackedUpAndTheFileGoes) {
    TempDir elsewhere, here;
    PlayInto(elsewhere.path(), 6, "German");
    PlayInto(here.path() / "data", 4, "French");
    {
        CaptureLog log;
        auto other =
            engine::OpenSqlitePreferences(SaveDatabasePath(elsewhere.path()).string(), log);
        ASSERT_EQ(WriteSaveJsonFile(PendingImportPath(here.path() / "data"), *other), "");
    }
    CaptureLog log;
    const auto before = nlohmann::json::parse(DumpSaveAsJson(
        *engine::OpenSqlitePreferences(SaveDatabasePath(here.path() / "data").string(), log)));

    std::optional<engine::StoreNotice> notice;
    const Started started = Start(here.path() / "data", notice);
    ASSERT_TRUE(notice.has_value());
    EXPECT_EQ(notice->kind, Kind::kImported);
    EXPECT_FALSE(fs::exists(PendingImportPath(here.path() / "data")));
    EXPECT_EQ(started.mats, 6);
    EXPECT_EQ(started.axes, "2,0,0,0,0,0");
    // The imported save speaks German, and so does its tip.
    EXPECT_EQ(started.tip, ShippedText("de", "TipSaveImported"));
    int backups = 0;
    for (const auto& file : fs::directory_iterator(here.path() / "data")) {
        if (!file.path().filename().string().starts_with("zarvok-before-import-")) continue;
        ++backups;
        EXPECT_EQ(nlohmann::json::parse(TextOf(file.path())), before);
    }
    EXPECT_EQ(backups, 1);
}

struct RefusedFile {
    const char* name;
    std::string text;
};

TEST(AppPendingImport, AFileThatIsNoSoundSaveLeavesTheSaveAsItWasAndGoesToo) {
    const std::vector<RefusedFile> cases = {
        {"empty", ""},
        {"cut short", R"({"matCount": 5, "axesString": "2,0,0,0,0", "coins": "50)"},
        {"beyond the tables", R"({"matCount": 4, "axesString": "0,0,61,0"})"},
        {"foreign", R"({"volume": 3, "theme": "dark"})"},
        {"huge", R"({"coins": ")" + std::string(kMaxSaveFileBytes, '1') + R"("})"},
        {"a picture", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"},
    };
    for (const RefusedFile& c : cases) {
        TempDir dir;
        const fs::path data = dir.path() / "data";
        PlayInto(data, 4, "French");
        const auto saved = BytesOf(data);
        std::ofstream(PendingImportPath(data), std::ios::binary) << c.text;

        CaptureLog log;
        const auto notice = ImportPendingSave(data, kNextDay, log);
        ASSERT_TRUE(notice.has_value()) << c.name;
        EXPECT_EQ(notice->kind, Kind::kImportRefused) << c.name;
        EXPECT_TRUE(log.ErrorContains("nothing was imported")) << c.name;
        EXPECT_EQ(BytesOf(data), saved) << c.name << ": the save or its folder changed";

        // The next start finds no file to try again, and the game as it was.
        std::optional<engine::StoreNotice> again;
        const Started started = Start(data, again);
        EXPECT_FALSE(again.has_value()) << c.name << ": the file was tried again";
        EXPECT_EQ(started.mats, 4) << c.name;
        EXPECT_EQ(started.axes, "2,0,0,0") << c.name;
    }
}

TEST(AppPendingImport, TheTipOfARefusalIsInThePlayersLanguage) {
    TempDir dir;
    const fs::path data = dir.path() / "data";
    PlayInto(data, 4, "French");
    std::ofstream(PendingImportPath(data)) << R"({"matCount": 4, "axesString": "0,0,61,0"})";
    std::optional<engine::StoreNotice> notice;
    const Started started = Start(data, notice);
    EXPECT_EQ(started.tip, ShippedText("fr", "TipSaveNotImported"));
    EXPECT_EQ(started.axes, "2,0,0,0");
}

TEST(AppPendingImport, WithoutAFileNothingIsDoneAndNothingIsSaid) {
    TempDir dir;
    const fs::path data = dir.path() / "data";
    PlayInto(data, 4, "English");
    const auto saved = BytesOf(data);
    CaptureLog log;
    EXPECT_FALSE(ImportPendingSave(data, kNextDay, log).has_value());
    EXPECT_EQ(BytesOf(data), saved);
    EXPECT_TRUE(log.errors.empty());
    std::optional<engine::StoreNotice> notice;
    EXPECT_EQ(Start(data, notice).tip, "");
}

TEST(AppPendingImport, ASaveThatCannotBeWrittenIsToldApartFromARefusal) {
    TempDir dir;
    const fs::path data = dir.path() / "data";
    PlayInto(data, 4, "English");
    {
        CaptureLog log;
        auto store = engine::OpenSqlitePreferences(SaveDatabasePath(data).string(), log);
        ASSERT_EQ(WriteSaveJsonFile(PendingImportPath(data), *store), "");
    }
    // The backup of the current save cannot be written: a folder stands where it is written first.
    fs::create_directories(data / "zarvok-before-import-20260306-100000.json.part");
    const auto saved = BytesOf(data);
    CaptureLog log;
    const auto notice = ImportPendingSave(data, kNextDay, log);
    ASSERT_TRUE(notice.has_value());
    EXPECT_EQ(notice->kind, Kind::kImportFailed);
    EXPECT_TRUE(log.ErrorContains("cannot back up the current save"));
    EXPECT_FALSE(fs::exists(PendingImportPath(data)));
    auto left = saved;
    left.erase(PendingImportPath(data).filename().string());
    EXPECT_EQ(BytesOf(data), left);
}

}  // namespace
}  // namespace Quillmoor::Zarvok
