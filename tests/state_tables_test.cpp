// The economy tables: the shipped ones load whole and follow their design, and the parser copes
// with what spreadsheets export (CR LF, quoted cells) and with lines it cannot read.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform_temp_dir.h"
#include "state/ConfigManager.h"
#include "state/EconomyTables.h"

namespace Quillmoor::Zarvok {
namespace {

// Both paths are relative to the assets root. They are also the start of the fault messages, so a
// changed path needs the texts expected below changed with it.
constexpr const char* kAxeTable = "tables/axes.tsv";
constexpr const char* kBonusTable = "tables/bonus.tsv";
constexpr double kCycleSeconds = 0.71;  // one earning cycle of an axe

// A scene holding one ConfigManager that reads its tables from `root`, or takes `readTables`.
struct TableScene {
    // The default arguments read both tables from disk under `root`. Tests that pass `readTables`
    // or an empty path change only that part.
    explicit TableScene(const std::filesystem::path& root, bool doRead = true,
                        std::string axePath = kAxeTable, std::string bonusPath = kBonusTable,
                        std::shared_ptr<const EconomyTables> readTables = {})
        : resources(root, log) {
        auto& config =
            scene.CreateObject("GameManager").AddComponent<ConfigManager>(axePath, bonusPath);
        // DoRead and readTables must be set before Start(), since the tables are taken while the
        // scene starts.
        config.DoRead = doRead;
        config.readTables = std::move(readTables);
        scene.Start();
    }
    // Goes through the static accessor rather than a kept reference, so the tests let one
    // TableScene end before they make the next.
    ConfigManager& config() { return ConfigManager::Get(); }
    // The order of these three members matters: resources is built with the log, and the scene
    // holds pointers to both. Being declared last, the scene is also destroyed first, while the
    // other two still exist.
    engine::RecordingLog log;
    engine::Resources resources;
    engine::Scene scene{engine::Services{.log = &log, .resources = &resources}};
};

TEST(StateShippedTables, LoadWholeWithoutAnErrorLine) {
    TableScene tables(ZARVOK_SOURCE_ASSETS);
    EXPECT_TRUE(tables.log.errors().empty()) << tables.log.errors().front();
    EXPECT_FALSE(tables.config().Fault());
    // This check reads the tables by itself, apart from the ConfigManager, so both ways of loading
    // have to accept the shipped files.
    EXPECT_FALSE(CheckEconomyTables(tables.resources)) << "the executable would refuse to start";
    EXPECT_EQ(tables.config().axeDataList.size(), 60u);
    // Row r is the gift of level r + 2 and the row count is the highest player level.
    EXPECT_EQ(tables.config().LevelUpBonusList.size(), 20u);
}

TEST(StateShippedTables, AxeLevelsFollowTheDesignedCurve) {
    TableScene tables(ZARVOK_SOURCE_ASSETS);
    const auto& axes = tables.config().axeDataList;
    // Stops an empty list here, before axes[0] is read.
    ASSERT_FALSE(axes.empty());
    EXPECT_EQ(axes[0].coinsCost, 100);  // the first buys: 100, 160, 256, 409.6
    std::set<std::string> names;
    for (std::size_t i = 0; i < axes.size(); ++i) {
        const AxeData& row = axes[i];
        SCOPED_TRACE("level " + std::to_string(row.level));
        // Row i must hold level i + 1, so a level can be looked up by its position.
        EXPECT_EQ(row.level, static_cast<std::int32_t>(i + 1));
        char picture[40];
        // The number is padded to two digits: level 3 expects pictures/axes/axe_03.png.
        std::snprintf(picture, sizeof picture, "pictures/axes/axe_%02d.png", row.level);
        EXPECT_EQ(row.AxeImg, picture);
        EXPECT_EQ(row.ShareImg, picture);
        EXPECT_TRUE(tables.resources.Exists(row.AxeImg)) << "run tools/make_pictures.py";
        // insert() returns false in `second` when the name is already in the set, which is how a
        // repeated name shows.
        EXPECT_TRUE(names.insert(row.AxeName).second) << row.AxeName << " is used twice";
        EXPECT_GT(row.earnings, 0);
        EXPECT_GT(row.rubiesCost, 0);
        EXPECT_GT(row.extraExp, 0);
        EXPECT_GT(row.extraCost, 0);
        // The first coin price of every level pays back within 20 s to about 5 min of the axe's own
        // earnings: cheap enough to buy, dear enough that prices, not time, set the pace.
        const double paybackSeconds = row.coinsCost / (row.earnings / kCycleSeconds);
        // A price of 100 with earnings of 1 a cycle, for example, would give 100 / (1 / 0.71) = 71
        // s, well inside the range.
        EXPECT_GE(paybackSeconds, 20);
        EXPECT_LE(paybackSeconds, 320);
        // Level 1 has no level below it to compare with.
        if (i == 0) continue;
        const AxeData& below = axes[i - 1];
        // A merge earns more than either axe did but less than both: it trades income for a free
        // mat. A higher level always costs more.
        EXPECT_GT(row.earnings, below.earnings);
        EXPECT_LE(row.earnings, 2 * below.earnings);
        EXPECT_GT(row.coinsCost, below.coinsCost);
        // The ruby price may stay the same from one level to the next, as may extraCost below,
        // while the coin price and extraExp must rise each time.
        EXPECT_GE(row.rubiesCost, below.rubiesCost);
        EXPECT_GT(row.extraExp, below.extraExp);
        EXPECT_GE(row.extraCost, below.extraCost);
    }
}

TEST(StateShippedTables, GiftsGrowTheBoardAndTheirAmountsRise) {
    TableScene tables(ZARVOK_SOURCE_ASSETS);
    const auto& gifts = tables.config().LevelUpBonusList;
    // Has to stop the test on a wrong size, since gifts[0] is read after the loop whatever the
    // loop did.
    ASSERT_EQ(gifts.size(), 20u);
    // Counts the gifts that hold mats, not the mats in them: a gift adds 1 here whatever its
    // number is.
    int mats = 0;
    for (std::size_t r = 0; r < gifts.size(); ++r) {
        SCOPED_TRACE("gift of level " + std::to_string(r + 2));
        // Row r belongs to level r + 2, so rows 0 to 18 are counted and row 19, level 21, is left
        // out.
        if (r + 2 <= 20) mats += gifts[r].mats != 0 ? 1 : 0;  // the row of level 21 is never paid
        EXPECT_GT(gifts[r].rubies, 0);
        EXPECT_GT(gifts[r].coins, 0);
        // The first gift has none before it to rise from.
        if (r == 0) continue;
        EXPECT_GT(gifts[r].rubies, gifts[r - 1].rubies);
        EXPECT_GT(gifts[r].coins, gifts[r - 1].coins);
    }
    EXPECT_NE(gifts[0].mats, 0) << "the shop opens at five mats, so level 2 gives the fifth";
    // A fresh board has four mats, so exactly twelve of the counted gifts must hold mats to reach
    // 16.
    EXPECT_EQ(4 + mats, 16);
}

// The first line of a table is skipped without being looked at, so these names serve the reader.
// Their order is the column order AxeLine follows.
constexpr const char* kAxeHeader =
    "level\tearnings\ttaskCoins\tAxeImg\tShareImg\tAxeName\tcoinsCost\trubiesCost\textraExp\textraC"
    "ost";

// Builds a row by joining digits, so each column has its own value and a swapped column shows.
// Level 3 gives earnings 30, coinsCost 300, rubiesCost 3, extraExp 13 and extraCost 23. It is
// meant for levels 1 to 9: level 10 would name the picture axe_010.png.
std::string AxeLine(int level) {
    const std::string n = std::to_string(level);
    return n + "\t" + n + "0\t5\tpictures/axes/axe_0" + n + ".png\tshare_" + n + ".png\tAxe" + n +
           "\t" + n + "00\t" + n + "\t1" + n + "\t2" + n;
}

// Tables written into a fresh assets folder; each test rewrites the one it is about.
class StateTableParsing : public ::testing::Test {
protected:
    // Both tables start out valid, so when a test rewrites one of them, a fault can only come from
    // that one.
    void SetUp() override {
        Write(kAxeTable, std::string(kAxeHeader) + "\n" + AxeLine(1) + "\n");
        Write(kBonusTable, "level\tgift\n2\t1,10,1000\n");
    }
    void Write(const std::string& path, const std::string& text) {
        // The tables folder has to exist before the file can be opened. Calling this again for an
        // existing folder is no error.
        std::filesystem::create_directories((root.path() / path).parent_path());
        // Binary mode keeps the line endings exactly as the test gives them. The temporary stream
        // is closed at the end of the statement, so the file is complete before a scene reads it.
        std::ofstream(root.path() / path, std::ios::binary) << text;
    }
    // GoogleTest makes a new fixture object for each test, so no test sees the tables another one
    // wrote.
    zarvok_test::TempDir root;
};

TEST_F(StateTableParsing, CrLfAndLfEndingsGiveTheSameRows) {
    const std::string lines[] = {kAxeHeader, AxeLine(1), AxeLine(2), AxeLine(3)};
    for (const char* ending : {"\n", "\r\n", "\r"}) {
        std::string text;
        for (const auto& line : lines) text += line + ending;
        // With CR LF the file ends in "\r\n\r\n". The empty last line must not become a row or a
        // fault.
        Write(kAxeTable, text + ending);  // a trailing empty line is ignored
        TableScene tables(root.path());
        // ending[1] is the terminating zero when the ending is a lone "\r", which tells CR from CR
        // LF.
        SCOPED_TRACE(ending[0] == '\r' ? (ending[1] ? "CR LF" : "CR") : "LF");
        const auto& axes = tables.config().axeDataList;
        ASSERT_EQ(axes.size(), 3u);
        // The last row is checked in every column, because a carriage return left on a line would
        // end up in its last cell.
        EXPECT_EQ(axes[2].level, 3);
        EXPECT_EQ(axes[2].earnings, 30);
        EXPECT_EQ(axes[2].taskCoins, 5);
        EXPECT_EQ(axes[2].AxeImg, "pictures/axes/axe_03.png");
        EXPECT_EQ(axes[2].ShareImg, "share_3.png");
        EXPECT_EQ(axes[2].AxeName, "Axe3");
        EXPECT_EQ(axes[2].coinsCost, 300);
        EXPECT_EQ(axes[2].rubiesCost, 3);
        EXPECT_EQ(axes[2].extraExp, 13);
        EXPECT_EQ(axes[2].extraCost, 23);
        EXPECT_TRUE(tables.log.errors().empty()) << tables.log.errors().front();
    }
}

TEST_F(StateTableParsing, TheHeaderIsSkippedEvenWhenItLooksLikeData) {
    // The row of level 9 stands where the header belongs. If it were read, level 9 would come
    // where level 1 is expected and be a fault. The empty line between levels 1 and 2 is passed
    // over too.
    Write(kAxeTable, AxeLine(9) + "\n" + AxeLine(1) + "\n\n" + AxeLine(2) + "\n");
    TableScene tables(root.path());
    ASSERT_EQ(tables.config().axeDataList.size(), 2u);
    EXPECT_EQ(tables.config().axeDataList[0].level, 1);
    EXPECT_TRUE(tables.log.errors().empty());
}

TEST_F(StateTableParsing, BonusCellsArePlainOrQuotedAndOnlyTheSecondColumnIsRead) {
    Write(kBonusTable,
          "level\tgift\tnote\r\n"
          "2\t\"0,15,500\"\tquoted, as a spreadsheet exports it\r\n"
          "3\t1,5,1000\r\n"
          "\r\n"
          "4\t\"1,,20,7\"\textra parts are ignored\r\n");
    TableScene tables(root.path());
    const auto& gifts = tables.config().LevelUpBonusList;
    ASSERT_EQ(gifts.size(), 3u);
    // The three parts are mats, rubies and coins, in that order, and the quotes around the cell
    // are gone before it is split.
    EXPECT_EQ(gifts[0].mats, 0);
    EXPECT_EQ(gifts[0].rubies, 15);
    EXPECT_EQ(gifts[0].coins, 500);
    EXPECT_EQ(gifts[1].mats, 1);
    EXPECT_EQ(gifts[1].coins, 1000);
    // Dropping the empty part turns "1,,20,7" into 1, 20 and 7.
    EXPECT_EQ(gifts[2].rubies, 20);  // the empty part between ",," is dropped
    EXPECT_EQ(gifts[2].coins, 7);
    // Holds one entry for each gift row, so the empty line adds none here either.
    EXPECT_EQ(tables.config().TmpDataList.size(), 3u);
    EXPECT_TRUE(tables.log.errors().empty()) << tables.log.errors().front();
}

// A table that is not exactly what the game relies on is an installation fault: it is told with
// its file and line, and none of its rows are used (a skipped or renumbered row would shift every
// later level in every save).
struct FaultCase {
    const char* name;
    const char* path;    // the table written
    std::string text;    // what it holds
    // Must be the very start of the message. A fault of the table as a whole has no line number,
    // so it is given as the path and a colon.
    const char* where;   // the file and line the fault names
    // May stand anywhere in the message, so the rest of the wording can change without breaking
    // the case.
    const char* reason;  // part of the reason given
};

// Inherits the sound tables of StateTableParsing, so each case writes only its faulty one.
class StateTableFault : public StateTableParsing,
                        public ::testing::WithParamInterface<FaultCase> {};

TEST_P(StateTableFault, IsToldWithItsFileAndLineAndNoRowIsUsed) {
    const FaultCase& c = GetParam();
    Write(c.path, c.text);
    TableScene tables(root.path());
    // Tells which of the two lists must be empty and which must still be filled.
    const bool axes = std::string(c.path) == kAxeTable;
    EXPECT_TRUE(
        (axes ? tables.config().axeDataList.empty() : tables.config().LevelUpBonusList.empty()));
    EXPECT_FALSE(
        (axes ? tables.config().LevelUpBonusList.empty() : tables.config().axeDataList.empty()))
        << "the other, sound table is still read";
    // Fault() has to hold something before its message is read on the next line.
    ASSERT_TRUE(tables.config().Fault());
    const std::string message = tables.config().Fault()->Message();
    EXPECT_EQ(message.rfind(c.where, 0), 0u) << message;
    EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    // A single line, so the game reports the fault once and adds no further lines for the rows it
    // dropped.
    ASSERT_EQ(tables.log.errors().size(), 1u);
    // The log line only has to contain the message, so it may add words around it.
    EXPECT_NE(tables.log.errors()[0].find(message), std::string::npos) << tables.log.errors()[0];

    // The check the executable makes before it opens the save finds the same fault.
    const auto found = CheckEconomyTables(tables.resources);
    // Found again from the files alone, and the same text is expected, so the executable and the
    // scene cannot report different faults.
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Message(), message);
}

const std::string kAxes = std::string(kAxeHeader) + "\n";
const std::string kGifts = "level\tgift\n";

INSTANTIATE_TEST_SUITE_P(
    Tables, StateTableFault,
    ::testing::Values(
        FaultCase{
            "AnUnreadableNumber", kAxeTable,
            kAxes + AxeLine(1) + "\n2\tlots\t5\ta.png\tb.png\tAxe2\t200\t2\t12\t22\n" + AxeLine(3),
            "tables/axes.tsv line 3", "\"lots\""},
        FaultCase{"TooFewColumns", kAxeTable, kAxes + AxeLine(1) + "\n2\t30\t5\n",
                  "tables/axes.tsv line 3", "found 3"},
        FaultCase{"ALevelMissing", kAxeTable, kAxes + AxeLine(1) + "\n\n" + AxeLine(3) + "\n",
                  "tables/axes.tsv line 4", "level 3 where 2 was expected"},
        FaultCase{"ALevelTwice", kAxeTable, kAxes + AxeLine(1) + "\n" + AxeLine(1) + "\n",
                  "tables/axes.tsv line 3", "level 1 where 2 was expected"},
        FaultCase{"ANameTwice", kAxeTable,
                  kAxes + AxeLine(1) + "\n2\t20\t5\ta.png\tb.png\tAxe1\t200\t2\t12\t22\n",
                  "tables/axes.tsv line 3", "\"Axe1\" is already"},
        FaultCase{"AFreeAxe", kAxeTable, kAxes + "1\t10\t5\ta.png\tb.png\tAxe1\t0\t1\t11\t21\n",
                  "tables/axes.tsv line 2", "coinsCost 0 is not positive"},
        FaultCase{"NoLevels", kAxeTable, kAxes + "\r\n", "tables/axes.tsv: ", "no axe levels"},
        FaultCase{"AGiftWithoutItsCell", kBonusTable, kGifts + "2\t1,10,1000\n3\n",
                  "tables/bonus.tsv line 3", "no second column"},
        FaultCase{"AGiftOfTwoNumbers", kBonusTable, kGifts + "2\t\"1,2\"\n",
                  "tables/bonus.tsv line 2", "fewer than three numbers"},
        FaultCase{"AnUnreadableGift", kBonusTable, kGifts + "2\t1,10,1000\n3\t\"1,many,300\"\n",
                  "tables/bonus.tsv line 3", "\"many\" is not a number"},
        FaultCase{"ANegativeGift", kBonusTable, kGifts + "2\t0,-5,100\n", "tables/bonus.tsv line 2",
                  "\"-5\" is not a number of 0 or more"},
        FaultCase{"NoGifts", kBonusTable, kGifts, "tables/bonus.tsv: ", "no gifts"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StateTableParsing, AMissingTableIsAFaultToo) {
    // SetUp has written a valid table, so it has to be removed to make the file missing.
    std::filesystem::remove(root.path() / kAxeTable);
    TableScene tables(root.path());
    EXPECT_TRUE(tables.config().axeDataList.empty());
    ASSERT_TRUE(tables.config().Fault());
    EXPECT_EQ(tables.config().Fault()->Message(), "tables/axes.tsv: missing or unreadable");
    EXPECT_EQ(CheckEconomyTables(tables.resources)->Message(),
              "tables/axes.tsv: missing or unreadable");
}

TEST_F(StateTableParsing, TablesReadBeforeTheSceneAreTakenWithoutReadingTheFilesAgain) {
    Write(kAxeTable, std::string(kAxeHeader) + "\n" + AxeLine(1) + "\n" + AxeLine(2) + "\n");
    // The first reading gets its own log, so that the scene's log holds only what the scene itself
    // reports.
    engine::RecordingLog quiet;
    const auto read = std::make_shared<const EconomyTables>(
        LoadEconomyTables(engine::Resources(root.path(), quiet)));
    // The tables must be sound at this point, or the checks after the files are spoiled would
    // prove nothing.
    ASSERT_FALSE(read->Fault());
    // What is on disk now is never read: the scene holds what was read before it.
    std::filesystem::remove(root.path() / kAxeTable);
    // Together with the removed axe table this leaves both files faulty, so reading either one
    // again would show as a fault and an error line.
    Write(kBonusTable, "level\tgift\n2\tnot,a,gift\n");
    TableScene tables(root.path(), true, kAxeTable, kBonusTable, read);
    EXPECT_TRUE(tables.log.errors().empty()) << tables.log.errors().front();
    EXPECT_FALSE(tables.config().Fault());
    ASSERT_EQ(tables.config().axeDataList.size(), 2u);
    EXPECT_EQ(tables.config().axeDataList[1].level, 2);
    ASSERT_EQ(tables.config().LevelUpBonusList.size(), 1u);
    // The text of the cell comes from the first reading too: the file now holds "not,a,gift"
    // instead.
    EXPECT_EQ(tables.config().TmpDataList, std::vector<std::string>{"1,10,1000"});
}

TEST_F(StateTableParsing, AFaultInTablesReadBeforeTheSceneIsStillTold) {
    Write(kBonusTable, "level\tgift\n2\t1,2\n");
    // Takes whatever the first reading logs, so the one error line counted below was written by
    // the scene.
    engine::RecordingLog quiet;
    const auto read = std::make_shared<const EconomyTables>(
        LoadEconomyTables(engine::Resources(root.path(), quiet)));
    TableScene tables(root.path(), true, kAxeTable, kBonusTable, read);
    EXPECT_TRUE(tables.config().LevelUpBonusList.empty());
    // The axe table is still the one from SetUp with its single row, and the fault in the other
    // table does not empty it.
    EXPECT_EQ(tables.config().axeDataList.size(), 1u);
    ASSERT_TRUE(tables.config().Fault());
    EXPECT_EQ(tables.config().Fault()->Message().rfind("tables/bonus.tsv line 2", 0), 0u);
    EXPECT_EQ(tables.log.errors().size(), 1u);
}

TEST_F(StateTableParsing, NothingIsReadWithoutDoReadOrWithoutAPath) {
    Write(kAxeTable, std::string(kAxeHeader) + "\n" + AxeLine(1) + "\n");
    Write(kBonusTable, "level\tgift\n2\t1,1,1\n");
    {
        // The inner block ends this scene before the next is made, as config() reaches whichever
        // manager the static accessor gives.
        TableScene tables(root.path(), /*doRead=*/false);
        EXPECT_TRUE(tables.config().axeDataList.empty());
        EXPECT_TRUE(tables.config().LevelUpBonusList.empty());
        // An explicit call reads the axe table even though DoRead is false: the flag only governs
        // what the start does.
        tables.config().InitAxeData();  // still available on demand
        EXPECT_EQ(tables.config().axeDataList.size(), 1u);
    }
    // An empty path means that the table is not wanted. Unlike a path whose file is missing, it
    // leaves the list empty without an error line.
    TableScene tables(root.path(), true, "", kBonusTable);
    EXPECT_TRUE(tables.config().axeDataList.empty());
    EXPECT_EQ(tables.config().LevelUpBonusList.size(), 1u);
    EXPECT_TRUE(tables.log.errors().empty());
}

TEST_F(StateTableParsing, CreateNewLevelParsesOneLine) {
    // With reading switched off the lists stay empty, so the rows below come from the parser
    // alone.
    TableScene tables(root.path(), false);
    // An empty line and one with too few columns both give an empty result instead of a partly
    // filled row.
    EXPECT_FALSE(tables.config().CreateNewLevel(""));
    EXPECT_FALSE(tables.config().CreateNewLevel("1\t2"));
    const auto row = tables.config().CreateNewLevel(AxeLine(4));
    ASSERT_TRUE(row);
    // Level 4 is accepted although no level came before it: the order of levels is not checked
    // when a single line is parsed.
    EXPECT_EQ(row->level, 4);
    EXPECT_EQ(row->coinsCost, 400);
}

}  // namespace
}  // namespace Quillmoor::Zarvok
