// Moving a game to another machine: --export-save writes the save as JSON, --import-save checks
// such a file, passes it through the game's own load, backs up the save it replaces and writes it
// in one go; a file that is not a sound save is refused and the store keeps every byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>

#include "app/DataDirectory.h"
#include "app/MainScene.h"
#include "app/SaveDump.h"
#include "app/SaveImport.h"
#include "platform/engine/HeadlessGame.h"
#include "platform/engine/Preferences.h"
#include "platform_capture_log.h"
#include "platform_temp_dir.h"
#include "state/GameDataManager.h"

namespace Quillmoor::Zarvok {
namespace {

namespace fs = std::filesystem;
using zarvok_test::CaptureLog;
using zarvok_test::TempDir;

constexpr double kStartTime = 1772704800;  // 2026-03-05 10:00:00
// One day (86400 s) after the save was played. It is the time handed to each import and the start
// time of the game that BoardOf runs.
constexpr double kImportTime = kStartTime + 86400;

// Creates the folder first, so a test may name one that does not exist yet. The store is given the
// log by reference, and callers declare the log before the store so that it is destroyed after it.
std::unique_ptr<engine::Preferences> OpenSave(const fs::path& dataDir, engine::Log& log) {
    fs::create_directories(dataDir);
    return engine::OpenSqlitePreferences(SaveDatabasePath(dataDir).string(), log);
}

// A save the game itself wrote: a board of five mats with two axes and a box, played 5 seconds.
void PlaySaveInto(const fs::path& dataDir) {
    CaptureLog log;
    auto store = OpenSave(dataDir, log);
    // The lists hold one entry per mat, so matCount and both texts must agree: five mats, axes on
    // the first and fourth, the box on the empty third. Coins is stored as text, while rubies and
    // the other counts are integers.
    store->SetInt("matCount", 5);
    store->SetString("axesString", "3,0,0,1,0");
    store->SetString("axeBoxString", "0,0,1,0,0");
    store->SetString("coins", "409.6");
    store->SetInt("rubies", 12);
    store->SetInt("lastUnlock", 3);
    store->SetInt("guide", 5);
    engine::HeadlessOptions options;
    options.startTime = kStartTime;
    engine::HeadlessGame game(MainSceneBuilder({}), std::move(store), options);
    game.Advance(5);
    game.Quit();
}

// BoardOf fills this by position, so the order of the members must match its return statement. The
// defaulted comparison covers every member and compares coins exactly, without a tolerance.
struct Board {
    std::vector<std::int32_t> axes, boxes;
    std::int32_t mats, rubies, lastUnlock;
    double coins;
    bool operator==(const Board&) const = default;
};

// The board as the game shows it when it starts on the save in `dataDir`.
Board BoardOf(const fs::path& dataDir) {
    CaptureLog log;
    engine::HeadlessOptions options;
    options.startTime = kImportTime;
    engine::HeadlessGame game(MainSceneBuilder({}), OpenSave(dataDir, log), options);
    // One frame is enough for the save to be loaded into GameDataManager. This is a real start
    // that writes to the store, so calling BoardOf changes the folder it reads.
    game.RunFrames(1);
    const GameDataManager& data = GameDataManager::Get();
    return {data.axesList, data.axeBoxList, data.matCount,
            data.rubies,   data.lastUnlock, data.coins};
}

using JsonEntries = std::map<std::string, nlohmann::json>;

// A map lets a test look up or erase single keys and compare two saves whatever the order of their
// keys.
JsonEntries EntriesOfJson(const nlohmann::json& save) {
    JsonEntries entries;
    for (const auto& [key, value] : save.items()) entries[key] = value;
    return entries;
}

// Opens the store afresh, so it sees what was written and not what a running game holds. Values
// keep their kind through the dump: an integer key compares with a number, a text key with a
// string.
JsonEntries EntriesOf(const fs::path& dataDir) {
    CaptureLog log;
    return EntriesOfJson(nlohmann::json::parse(DumpSaveAsJson(*OpenSave(dataDir, log))));
}

// Every file of a folder with its bytes.
std::map<std::string, std::string> BytesOf(const fs::path& dir) {
    // Comparing two of these maps fails on a changed byte and also on a file added or removed, so
    // a stray backup shows up too.
    std::map<std::string, std::string> files;
    for (const auto& file : fs::directory_iterator(dir)) {
        std::ifstream in(file.path(), std::ios::binary);
        files[file.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
    }
    return files;
}

void WriteText(const fs::path& path, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the whole text is written before
    // an import opens the file. Binary mode keeps bytes such as \xff and line ends as given.
    std::ofstream(path, std::ios::binary) << text;
}

TEST(AppSaveTransfer, ExportThenImportOnANewFolderGivesTheSameBoard) {
    TempDir here, there;
    PlaySaveInto(here.path() / "data");
    const Board before = BoardOf(here.path() / "data");
    // A fresh game has four mats, so five proves that the played save was loaded. Without this
    // check two default boards could compare as equal further down.
    ASSERT_EQ(before.mats, 5);
    const fs::path file = here.path() / "save.json";
    {
        CaptureLog log;
        // An empty text means the file was written; otherwise the text becomes the failure
        // message. The store is a temporary and closes when the statement ends.
        ASSERT_EQ(WriteSaveJsonFile(file, *OpenSave(here.path() / "data", log)), "");
    }
    CaptureLog log;
    ASSERT_EQ(ImportSaveFile(file, there.path() / "data", kImportTime, log),
              ImportOutcome::Imported)
        << (log.errors.empty() ? "" : log.errors.front());
    // With this call each folder has had exactly one BoardOf start, so the entries compared next
    // have been through the same extra save.
    EXPECT_EQ(BoardOf(there.path() / "data"), before);
    auto exported = EntriesOf(here.path() / "data"), imported = EntriesOf(there.path() / "data");
    // The loading frame saves once more; its clock starts at the save's own leaving time.
    EXPECT_NEAR(std::stod(imported.at("leavingTime").get<std::string>()),
                std::stod(exported.at("leavingTime").get<std::string>()), 0.1);
    // Already compared with a tolerance above, so it is taken out to let all other entries be
    // compared exactly.
    exported.erase("leavingTime");
    imported.erase("leavingTime");
    EXPECT_EQ(imported, exported);
}

TEST(AppSaveTransfer, TheExecutableMovesAPlayedGameToAnotherFolder) {
    TempDir dir;
    // Runs the built program through the shell and returns its status, of which the tests use only
    // zero or not zero. Output of every run is appended to one out.txt in the temporary folder.
    const auto run = [&](const std::string& flags) {
        const std::string command = std::string(ZARVOK_BINARY) + " " + flags + " >>" +
                                    (dir.path() / "out.txt").string() + " 2>&1";
        return std::system(command.c_str());
    };
    const std::string a = (dir.path() / "a").string(), b = (dir.path() / "b").string();
    const std::string file = (dir.path() / "moved.json").string();
    ASSERT_EQ(run("--headless --autoplay --seconds 60 --seed 2 --start-time 2026-03-05T10:00:00 "
                  "--data-dir " +
                  a),
              0);
    ASSERT_EQ(run("--export-save " + file + " --data-dir " + a), 0);
    ASSERT_EQ(run("--import-save " + file + " --data-dir " + b), 0);
    auto exported = EntriesOf(a), imported = EntriesOf(b);
    EXPECT_NE(exported.at("axesString"), "0,0,0,0");  // the player bought something to move
    exported.erase("leavingTime");
    imported.erase("leavingTime");
    EXPECT_EQ(imported, exported);
    // A folder without a save exports nothing rather than an empty save.
    const std::string nothing = (dir.path() / "nothing.json").string();
    EXPECT_NE(run("--export-save " + nothing + " --data-dir " + (dir.path() / "empty").string()),
              0);
    EXPECT_FALSE(fs::exists(nothing));
    // A second import over it keeps the first one beside the save.
    ASSERT_EQ(run("--import-save " + file + " --data-dir " + b), 0);
    int backups = 0;
    for (const auto& entry : fs::directory_iterator(b))
        backups += entry.path().filename().string().starts_with("zarvok-before-import-");
    // Two imports leave one backup: folder b did not exist before the first, so only the second
    // had a save to keep.
    EXPECT_EQ(backups, 1);
}

TEST(AppSaveTransfer, ImportCorrectsWhatLoadingCorrectsAndBacksUpWhatItReplaces) {
    TempDir dir;
    const fs::path data = dir.path() / "data";
    {
        CaptureLog log;
        auto old = OpenSave(data, log);
        old->SetString("coins", "77");
        old->SetInt("onlyInTheOldSave", 1);
        // The old save has to be in the database before the block closes the store, because
        // EntriesOf and the import each open it anew.
        old->Flush();
    }
    // Taken before the import, which replaces these entries; the backup is compared with them at
    // the end.
    const auto oldEntries = EntriesOf(data);
    WriteText(
        dir.path() / "in.json",
        R"({"matCount": 4, "axesString": "2,0,0,0", "coins": "lots", "dailyRewardCount": 9})");
    CaptureLog log;
    ASSERT_EQ(ImportSaveFile(dir.path() / "in.json", data, kImportTime, log),
              ImportOutcome::Imported);

    const auto now = EntriesOf(data);
    // The file asks for 9 and the store ends up with 7: the import stores the value as the game's
    // load corrected it, not as the file gave it.
    EXPECT_EQ(now.at("dailyRewardCount"), 7);
    EXPECT_EQ(now.at("coins"), "5000");  // a number text that is no number loads as the default
    EXPECT_EQ(now.at("axesString"), "2,0,0,0");
    // An import replaces the whole save and does not merge: a key that only the old save had is
    // gone from the store and lives on in the backup.
    EXPECT_EQ(now.count("onlyInTheOldSave"), 0u);
    bool toldCoins = false;
    for (const auto& line : log.infos) toldCoins |= line.find("coins") != std::string::npos;
    EXPECT_TRUE(toldCoins) << "the correction of \"coins\" is not reported";

    std::vector<fs::path> backups;
    // The imported in.json lies one folder up, so the backup is the only .json file expected here.
    for (const auto& entry : fs::directory_iterator(data))
        if (entry.path().extension() == ".json") backups.push_back(entry.path());
    ASSERT_EQ(backups.size(), 1u);
    std::ifstream in(backups[0]);
    EXPECT_EQ(EntriesOfJson(nlohmann::json::parse(in)), oldEntries);
}

// An import stores what it says it corrected, and says nothing else under that heading.
struct ImportedRepair {
    const char* key;
    const char* json;  // the value in the file
    // A check and not a plain value, because a correction may have more than one valid result:
    // levelGiftClaimed may be absent or 1.
    std::function<bool(const JsonEntries&)> stored;
};

TEST(AppSaveTransfer, AnImportStoresTheValuesItCorrected) {
    using Stored = const JsonEntries&;
    // The json text is pasted into the file as it stands, so a text value such as "-30" brings its
    // own quotes and a number has none.
    const std::vector<ImportedRepair> cases = {
        {"rubies", "-7", [](Stored s) { return s.at("rubies") == 0; }},
        {"matCount", "-3", [](Stored s) { return s.at("matCount") == 4; }},
        {"levelGiftClaimed", "-9",
         [](Stored s) { return !s.contains("levelGiftClaimed") || s.at("levelGiftClaimed") == 1; }},
        {"missionLv2", "-5", [](Stored s) { return s.at("missionLv2") == 0; }},
        {"speedUpSec", R"("-30")", [](Stored s) { return s.at("speedUpSec") == "0"; }},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const fs::path data = dir.path() / "data";
        // For rubies this gives {"axesString": "0,0,0,0", "rubies": -7}. The axesString must need
        // no correction itself, since exactly one is allowed per file.
        WriteText(dir.path() / "in.json",
                  std::string(R"({"axesString": "0,0,0,0", ")") + c.key + "\": " + c.json + "}");
        CaptureLog log;
        ASSERT_EQ(ImportSaveFile(dir.path() / "in.json", data, kImportTime, log),
                  ImportOutcome::Imported)
            << c.key;
        EXPECT_TRUE(c.stored(EntriesOf(data))) << c.key;
        int told = 0;
        for (const auto& line : log.infos) {
            // Other information lines are ignored. Each line under this heading must name the key
            // of the case, and the count must be one: zero is a silent correction, two is a
            // surplus report.
            if (!line.starts_with("corrected on loading: ")) continue;
            EXPECT_NE(line.find(c.key), std::string::npos) << line;
            ++told;
        }
        EXPECT_EQ(told, 1) << c.key;
    }
}

struct BrokenFile {
    const char* name;
    // An owning string, since some cases are put together at run time from long repeated runs.
    std::string text;
    const char* reason;  // part of the message
};

TEST(AppSaveTransfer, AFileThatIsNoSoundSaveIsRefusedAndTheStoreKeepsEveryByte) {
    // The whole numbers sit one step outside int32, whose range is -2147483648 to 2147483647, and
    // 1e999 is past the largest double, about 1.8e308. The oversized text is 13 bytes over the
    // limit: the allowed size in digits plus the JSON around them. A repeated key is refused
    // instead of one value being picked. In "0,0,61,0" the bad level is the third entry, and the
    // message counts mats from 1, hence mat 3.
    const std::vector<BrokenFile> cases = {
        {"empty", "", "not JSON"},
        {"not JSON", "matCount=4", "not JSON"},
        {"cut short", R"({"matCount": 4, "coins": "50)", "not JSON"},
        {"an array", R"([{"matCount": 4}])", "not one JSON object"},
        {"a number", "4", "not one JSON object"},
        {"a fraction", R"({"matCount": 4.5})", "\"matCount\""},
        {"beyond a double", R"({"matCount": 4, "coins": 1e999})", "not JSON"},
        {"beyond int32", R"({"matCount": 4, "rubies": 2147483648})", "\"rubies\""},
        {"below int32", R"({"matCount": 4, "rubies": -2147483649})", "\"rubies\""},
        {"a flag", R"({"matCount": true})", "neither a whole number"},
        {"null", R"({"coins": null})", "neither a whole number"},
        {"nested", R"({"matCount": 4, "axes": {"a": 1}})", "\"axes\""},
        {"a list", R"({"axesString": [1, 2]})", "\"axesString\""},
        {"foreign", R"({"volume": 3, "theme": "dark"})", "none of the game's keys"},
        {"empty object", "{}", "none of the game's keys"},
        {"bad text", "{\"coins\": \"\xff\xfe\"}", "not JSON"},
        {"too large", R"({"coins": ")" + std::string(kMaxSaveFileBytes, '1') + R"("})",
         "too large"},
        {"nested deep",
         R"({"matCount": 4, "axes": )" + std::string(100000, '[') + std::string(100000, ']') + "}",
         "\"axes\" is a list"},
        {"a key twice", R"({"matCount": 4, "rubies": 1, "coins": "5", "rubies": 900})",
         "\"rubies\" is given twice"},
        {"a level the tables lack", R"({"matCount": 4, "axesString": "0,0,61,0"})",
         "axesString holds level 61 on mat 3"},
    };
    TempDir dir;
    const fs::path data = dir.path() / "data";
    PlaySaveInto(data);
    // Taken once, after the game has closed its store. All cases share this folder and snapshot,
    // so each refusal must leave it untouched for the next one.
    const auto bytes = BytesOf(data);
    for (const auto& c : cases) {
        const fs::path file = dir.path() / "broken.json";
        WriteText(file, c.text);
        CaptureLog log;
        // EXPECT and not ASSERT, so one wrong case does not hide the results of those after it.
        EXPECT_EQ(ImportSaveFile(file, data, kImportTime, log), ImportOutcome::Refused) << c.name;
        EXPECT_TRUE(log.ErrorContains(c.reason))
            << c.name << ": " << (log.errors.empty() ? "no message" : log.errors.front());
        EXPECT_TRUE(log.ErrorContains("nothing was imported")) << c.name;
        // The broken file lies outside the data folder, so the maps must be identical: no changed
        // database and no backup left by a refused import.
        EXPECT_EQ(BytesOf(data), bytes) << c.name;
    }
    CaptureLog log;
    // This file was never written. A file that cannot be read counts as a refusal, with its own
    // reason in the log, and the save again stays as it was.
    EXPECT_EQ(ImportSaveFile(dir.path() / "missing.json", data, kImportTime, log),
              ImportOutcome::Refused);
    EXPECT_TRUE(log.ErrorContains("cannot read it"));
    EXPECT_EQ(BytesOf(data), bytes);
}

}  // namespace
}  // namespace Quillmoor::Zarvok
