// The data store in the running game: what a first run loads and saves, the currencies, the board
// lists and their round trip through a restart, number texts in any locale, the daily reset of
// the ruby boost price, and saved data that is damaged in the ways a store can be.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "MainSceneFixture.h"
#include "board/Axe.h"
#include "board/AxeMat.h"
#include "board/AxeMatsManager.h"
#include "platform/engine/WallClock.h"
#include "platform/store/MemoryPreferences.h"
#include "screens/SpeedUpManager.h"
#include "shell/DataManager.h"
#include "shell/SoundManager.h"
#include "state/ConfigManager.h"
#include "state/EconomyRules.h"
#include "state/ListText.h"
#include "state_locale_guard.h"

namespace Quillmoor::Zarvok::test {
namespace {

using IntList = std::vector<std::int32_t>;

// Shared helpers for the tests below. Expected price columns come from the axe table the game
// itself uses, so a change of its numbers does not break the comparisons, while saved texts are
// read straight from the store to show what was really written.
class StateGameData : public MainSceneTest {
protected:
    const std::vector<AxeData>& Table() { return ConfigManager::Get().axeDataList; }
    std::vector<double> CoinColumn() {
        std::vector<double> column;
        for (const auto& row : Table()) column.push_back(row.coinsCost);
        return column;
    }
    IntList RubyColumn() {
        IntList column;
        for (const auto& row : Table()) column.push_back(row.rubiesCost);
        return column;
    }
    IntList ExtraExpColumn() {
        IntList column;
        for (const auto& row : Table()) column.push_back(row.extraExp);
        return column;
    }
    // The coin column as the table writes it, numbers joined by ','.
    std::string CoinColumnText() {
        std::string text;
        // The comma goes in front of an entry unless the text is still empty, so there is no
        // trailing comma to upset the comparison with the stored text.
        for (const auto& row : Table())
            text += (text.empty() ? "" : ",") + std::to_string(row.coinsCost);
        return text;
    }
    std::size_t MatsOnBoard() { return AxeMatsManager::Get().axeMatsList.size(); }
    // Takes an index from 0, while the log and the messages count mats from 1: index 2 is mat 3. A
    // mat without an axe gives 0, which is also how the saved list writes it; an index past the
    // board throws.
    int LevelOnMat(std::size_t i) {
        const Axe* axe = AxeMatsManager::Get().axeMatsList.at(i)->GetAxe();
        return axe ? axe->level : 0;
    }
    // The fallback text tells a key that was never written from one stored with some value.
    std::string Stored(const std::string& key) { return store().GetString(key, "<absent>"); }
    // Error lines that mention `fragment`.
    int ErrorsAbout(const std::string& fragment) {
        int count = 0;
        for (const auto& line : ErrorLines())
            count += line.find(fragment) != std::string::npos ? 1 : 0;
        return count;
    }
};

TEST_F(StateGameData, AFirstRunLoadsTheDefaultsAndSavesThemOnQuit) {
    StartGame();
    EXPECT_EQ(data().GetCoinsNum(), 5000);
    EXPECT_EQ(data().rubies, 0);
    EXPECT_EQ(data().axesList, IntList(4, 0));
    EXPECT_EQ(data().axeBoxList, IntList(4, 0));
    EXPECT_EQ(MatsOnBoard(), 4u);
    EXPECT_EQ(data().coinsPriceList, CoinColumn());
    EXPECT_EQ(data().rubiesPriceList, RubyColumn());
    EXPECT_EQ(data().extraBoxExpList, ExtraExpColumn());
    EXPECT_EQ(data().lastUnlock, 1);
    EXPECT_EQ(data().shopBuffLv, 1);
    EXPECT_EQ(data().playerLevel, 1);
    EXPECT_EQ(data().levelTargetExp, 10);
    EXPECT_NE(data().guide, 5) << "the tutorial starts on a first run";
    EXPECT_EQ(data().lastDay, "35");  // 5 March
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list. The same pattern is used in the tests below.
    EXPECT_TRUE(ErrorLines().empty()) << ErrorLines().front();

    // One second of play moves the clock, so the leaving time checked below must be the time of
    // the quit and not that of the launch.
    game().Advance(1);
    game().Quit();
    EXPECT_EQ(Stored("coins"), "5000");
    EXPECT_EQ(Stored("total_coins"), "0");
    EXPECT_EQ(Stored("axesString"), "0,0,0,0");
    EXPECT_EQ(Stored("axeBoxString"), "0,0,0,0");
    EXPECT_EQ(Stored("coinsPriceString"), CoinColumnText());
    EXPECT_EQ(Stored("rubiesPriceString"), JoinList(RubyColumn()));
    EXPECT_EQ(Stored("extraBoxExpString"), JoinList(ExtraExpColumn()));
    EXPECT_EQ(Stored("lastDay"), "35");
    EXPECT_NEAR(std::stod(Stored("leavingTime")), kStartTime + 1, 0.05);
    // The fallback -1 separates a stored 0 from a missing key.
    EXPECT_EQ(store().GetInt("dailyRewardCount", -1), 0);
}

TEST_F(StateGameData, CoinsShowRoundedWithHalvesToTheEvenNeighbour) {
    StartGame();
    // Near 1e20 neighbouring doubles are 16384 apart, so adding 0.5 changes nothing; the case
    // shows that very large amounts pass through rounding intact.
    const std::pair<double, double> cases[] = {{2.5, 2}, {3.5, 4}, {4.4999, 4}, {1e20 + 0.5, 1e20}};
    for (auto [coins, shown] : cases) {
        data().coins = data().total_coins = coins;
        EXPECT_EQ(data().GetCoinsNum(), shown) << coins;
        EXPECT_EQ(data().GetTotalCoinsNum(), shown) << coins;
    }
}

TEST_F(StateGameData, SpendingIsReportedAndHeardEvenWhenNothingIsSpent) {
    StartGame();
    Plus::DataManager::Get().isReady = true;
    const auto spendSounds = [&] {
        int count = 0;
        // Counts the one-shot events that played the spending clip; other sounds in the recording
        // do not matter.
        for (const auto& event : game().audio().events())
            count +=
                event.what == "oneshot" && event.clip == SoundManager::Get().coinSpendFx ? 1 : 0;
        return count;
    };
    // Drops whatever sounded during the start, so the counts below begin at zero.
    game().audio().Clear();

    data().RemoveCoins(0);
    EXPECT_EQ(outside.analytics.EventNames(), std::vector<std::string>{"UseCoins"});
    EXPECT_EQ(spendSounds(), 1);
    EXPECT_EQ(data().coins, 5000);

    // The gain only provides rubies to spend. It must leave no event and no spending sound of its
    // own: after both calls there is one new event name and one new sound.
    data().AddRubies(7);
    data().RemoveRubies(2);
    EXPECT_EQ(outside.analytics.EventNames(), (std::vector<std::string>{"UseCoins", "Useruby"}));
    EXPECT_EQ(spendSounds(), 2);
}

TEST_F(StateGameData, CoinsChangeOnlyInMemoryWhileRubiesAreStoredAtOnce) {
    StartGame();
    data().AddCoins(250.5);
    data().RemoveCoins(50);
    // 5000 + 250.5 - 50 = 5200.5, while the total counts just the 250.5 earned; the starting 5000
    // is not part of it.
    EXPECT_EQ(data().coins, 5200.5);
    EXPECT_EQ(data().total_coins, 250.5) << "spending never lowers the coins ever earned";
    // Coin changes wait for a full save, so the key does not exist yet. The ruby checks below read
    // the store with no save or quit in between.
    EXPECT_EQ(Stored("coins"), "<absent>");
    data().AddRubies(12);
    EXPECT_EQ(store().GetInt("rubies", -1), 12);
    data().RemoveRubies(5);
    EXPECT_EQ(store().GetInt("rubies", -1), 7);
}

TEST_F(StateGameData, ABoardOfAxesAndBoxesSurvivesARestartAndTheBoxOpensAfterIt) {
    // The callback fills the store before the game loads it, which is how the tests here set up an
    // earlier session.
    StartGame([](engine::Preferences& store) {
        store.SetInt("guide", 5);
        store.SetInt("matCount", 5);
        store.SetString("axesString", "3,0,0,1,0");
        store.SetString("axeBoxString", "0,0,1,0,0");
        store.SetInt("lastUnlock", 3);
    });
    ASSERT_EQ(MatsOnBoard(), 5u);
    // Quitting before any frame is advanced keeps the box closed, so it must be written back as a
    // box and not as an axe.
    game().Quit();
    EXPECT_EQ(Stored("axesString"), "3,0,0,1,0");
    EXPECT_EQ(Stored("axeBoxString"), "0,0,1,0,0");

    Restart(120);
    // Opening moves the level from the box list to the axe list: index 2 goes from box 1 to axe 1,
    // and the second quit saves both lists in that state.
    ASSERT_TRUE(game().AdvanceUntil([&] { return LevelOnMat(2) == 1; }, 10))
        << "the box on mat 3 never opened";
    game().Quit();
    EXPECT_EQ(Stored("axesString"), "3,0,1,1,0");
    EXPECT_EQ(Stored("axeBoxString"), "0,0,0,0,0");
    EXPECT_TRUE(ErrorLines().empty()) << ErrorLines().front();
}

TEST_F(StateGameData, NumberTextsKeepTheirDecimalPointInACommaDecimalLocale) {
    // The guard has to be in place before the start and live to the end of the test, so that both
    // the saving and the loading run under the comma locale.
    testing::LocaleGuard locale(testing::kCommaDecimalLocale);
    // Without the locale the test would pass without proving anything, so it stops here.
    ASSERT_TRUE(locale.active()) << "install the Debian package locales-all";
    StartGame();
    // Three kinds of text are tried: a plain fraction, an exponent, and a sum that needs 17 digits
    // to come back as the same double.
    data().coinsPriceList[0] = 409.6;
    data().coins = 1.5e21;
    data().total_coins = 0.1 + 0.2;
    game().Quit();
    // A locale-dependent writer would give "409,6,", which the list reader would take for two
    // entries.
    EXPECT_EQ(Stored("coinsPriceString").substr(0, 6), "409.6,");
    EXPECT_EQ(Stored("coins"), "1.5e+21");
    EXPECT_EQ(Stored("total_coins"), "0.30000000000000004");

    Restart();
    EXPECT_EQ(data().coinsPriceList[0], 409.6);
    EXPECT_EQ(data().coins, 1.5e21);
    EXPECT_EQ(data().total_coins, 0.1 + 0.2);
}

TEST_F(StateGameData, NumberTextsInExponentFormAreRead) {
    StartGame([](engine::Preferences& store) {
        // Between them the two texts cover a capital E with a sign and a small e without one.
        store.SetString("coins", "1.5E+20");
        store.SetString("speedUpSec", "2.5e1");
    });
    EXPECT_EQ(data().coins, 1.5e20);
    EXPECT_EQ(data().speedUpSec, 25);
}

// A claim on the eighth day in a row stores 8: loading gives 7, so the eighth cell keeps coming.
TEST_F(StateGameData, AStoredDailyRewardCountAboveSevenLoadsAsSeven) {
    StartGame([](engine::Preferences& store) {
        store.SetInt("dailyRewardCount", 9);
        store.SetString("dailyRewardTime", "3_4");
    });
    EXPECT_EQ(data().dailyRewardCount, 7);
    // The cut from 9 to 7 is part of normal play, so unlike the repairs further down it writes no
    // error line.
    EXPECT_TRUE(ErrorLines().empty()) << ErrorLines().front();
}

TEST(StateDayKey, IsTheMonthFollowedByTheDayWithoutLeadingZeros) {
    EXPECT_EQ(RubiesSpeedDayKey(12, 25), "1225");
    EXPECT_EQ(RubiesSpeedDayKey(3, 5), "35");
    // 1 November and 11 January both give "111". The first launch case below relies on this clash.
    EXPECT_EQ(RubiesSpeedDayKey(11, 1), RubiesSpeedDayKey(1, 11));
}

struct DayCase {
    const char* launch;
    const char* lastDay;  // stored at the last reset
    int countAfter;       // ruby boosts bought since, 4 before the launch
    const char* lastDayAfter;
};

class StateRubyBoostReset : public StateGameData, public ::testing::WithParamInterface<DayCase> {};

// The day key has no separator, so different days can share it: no reset then.
TEST_P(StateRubyBoostReset, HappensAtLaunchOnlyWhenTheDayKeyChanges) {
    const DayCase& c = GetParam();
    auto options = MainSceneOptions();
    // The launch time has to be in the options before the start, because the reset is decided
    // while the game loads.
    options.startTime = *engine::ParseIsoLocalTime(c.launch);
    StartGame(
        [&](engine::Preferences& store) {
            store.SetString("lastDay", c.lastDay);
            // Four boosts already bought make a kept count (4, next cost 15) differ clearly from a
            // reset one (0, next cost 3).
            store.SetInt("rubiesSpeedCount", 4);
        },
        options);
    EXPECT_EQ(data().rubiesSpeedCount, c.countAfter);
    EXPECT_EQ(data().RubiesSpeedCost(), 3 * c.countAfter + 3);
    // Read with no quit before it: the launch itself must have stored the key and the count, or a
    // crash later that day would bring the old values back.
    EXPECT_EQ(Stored("lastDay"), c.lastDayAfter);
    EXPECT_EQ(store().GetInt("rubiesSpeedCount", -1), c.countAfter);
}

// The cases for 5 and 6 March lie one second apart around midnight: the calendar day decides, not
// the time that has passed. The January cases show a shared key keeping the count and the next
// day's key clearing it.
INSTANTIATE_TEST_SUITE_P(Launches, StateRubyBoostReset,
                         ::testing::Values(DayCase{"2026-01-11T09:00:00", "111", 4,
                                                   "111"},  // 1 November's key
                                           DayCase{"2026-01-12T09:00:00", "111", 0, "112"},
                                           DayCase{"2026-03-05T23:59:59", "35", 4, "35"},
                                           DayCase{"2026-03-06T00:00:00", "35", 0, "36"},
                                           DayCase{"2026-12-25T08:00:00", "", 0, "1225"}));

TEST_F(StateGameData, TheBoostLeftAtQuitResumesWhateverTheTimeAway) {
    StartGame();
    // 91 seconds less the one played leaves 90 at the quit. The tolerance of 0.1 allows for the
    // length of the frames.
    SpeedUpManager::Get().AddSpeedUp(91);
    game().Advance(1);
    game().Quit();
    EXPECT_NEAR(std::stod(Stored("speedUpSec")), 90, 0.1);
    // Three days away would use up the boost if its end time were saved. What is saved is the
    // seconds left, and loading counts them from the new launch time.
    Restart(3 * 86400);
    EXPECT_TRUE(data().IsSpeedX2());
    // speedUpTime is the moment the boost ends, so the time left is its difference from the
    // current time.
    EXPECT_NEAR(data().speedUpTime - data().GetCurrentTime(), 90, 0.1);
}

TEST_F(StateGameData, BuffLevelsMultiplyEarningsInSinglePrecision) {
    StartGame([](engine::Preferences& store) { store.SetInt("shopBuffLv", 2); });
    // Level 2 means the float 1.1, whose nearest value is slightly above 1.1; a ratio computed in
    // double would fail this exact comparison.
    EXPECT_EQ(data().CoinRatio(), 1.100000023841858);
    data().AddSpeedUpTime(30);
    EXPECT_TRUE(data().IsSpeedX2());
    // The boost doubles the float ratio instead of adding to it: 2 * 1.1, not 1 + 1.1.
    EXPECT_EQ(data().CoinRatio(), 2.200000047683716);
}

// One player action, one commit: the writers inside a batch only fill the cache, and the end of
// the outermost batch saves everything with a single flush.
TEST_F(StateGameData, ABatchCommitsOnceWhenItsOutermostScopeEnds) {
    StartGame();
    // flushCount() is asked of the in-memory store, so the cast holds only while the fixture runs
    // on that type.
    auto& memory = static_cast<engine::MemoryPreferences&>(store());
    // Taken after the start, so that flushes made during the launch do not count.
    const int before = memory.flushCount();
    {
        // The scope's end does the commit, so the braces matter: the flush count is checked once
        // inside them and once after.
        GameDataManager::SaveBatch outer(data());
        data().AddRubies(5);
        data().AddMat();
        {
            // A nested batch ends here without flushing, because the outer one is still open. This
            // lets a writer open its own batch and still be called from a larger action.
            GameDataManager::SaveBatch inner(data());
            data().shopBuffLv = 2;
            data().SaveShopData();
            data().coins = 4321;
            data().SaveData();
        }
        // Even an explicit commit has to wait for the outermost scope.
        data().Commit();
        EXPECT_EQ(memory.flushCount(), before) << "flushed before the action was whole";
    }
    EXPECT_EQ(memory.flushCount(), before + 1);
    EXPECT_EQ(store().GetInt("rubies", -1), 5);
    // A first run has 4 mats, and AddMat made it 5.
    EXPECT_EQ(store().GetInt("matCount", -1), 5);
    EXPECT_EQ(store().GetInt("shopBuffLv", -1), 2);
    EXPECT_EQ(Stored("coins"), "4321") << "the end of the batch is a full save";
    data().AddRubies(1);
    EXPECT_EQ(memory.flushCount(), before + 2) << "outside a batch a writer commits at once";
}

// Every saved list is read against the axe table: with a faulty table the game does not load
// the save, and writes nothing over it, whatever the player does until the quit.
TEST_F(StateGameData, WithAFaultyAxeTableTheSaveIsNeitherLoadedNorWritten) {
    // Writes out the whole store, keys and values, so that an added, changed or missing entry
    // shows up in one comparison.
    const auto text = [](const engine::Preferences& store) {
        std::string all;
        for (const auto& e : store.AllEntries())
            all += e.key + "=" + (e.isInt ? std::to_string(e.intValue) : e.stringValue) + "\n";
        return all;
    };
    StartGame([](engine::Preferences& store) {
        store.SetInt("guide", 5);
        store.SetString("axesString", "2,0,1,0");
        store.SetInt("lastUnlock", 2);
        store.SetInt("rubies", 40);
    });
    // The first session runs with a good table. What it leaves in the store is the reference,
    // since a normal quit adds keys the setup did not write.
    game().Advance(3);
    game().Quit();
    const std::string saved = text(store());
    // Has to be set before the restart, whose start runs it. Loading the table again from a path
    // that does not exist makes it faulty for the second session alone.
    beforeFirstFrame = [] {
        ConfigManager::Get().AxeDataText = "tables/none.tsv";
        ConfigManager::Get().InitAxeData();
    };
    Restart();
    EXPECT_EQ(ErrorsAbout("tables/none.tsv: missing or unreadable"), 1);
    EXPECT_EQ(ErrorsAbout("the saved game is not loaded"), 1);
    // Both calls would normally write: a ruby gain is stored at once and SaveData is the full
    // save. The frames and the quit after them add the automatic ways to save.
    data().AddRubies(5);
    data().SaveData();
    game().Advance(3);
    game().Quit();
    EXPECT_EQ(text(store()), saved);
}

// --- Saved data that is damaged: the game starts, repairs what it must and keeps the rest. ---

TEST_F(StateGameData, ShortPriceListsAreCompletedFromTheTable) {
    StartGame([](engine::Preferences& store) {
        // The lists hold 2, 1 and 3 entries, so each one has to be completed from a different row
        // on.
        store.SetString("coinsPriceString", "160,409.6");
        store.SetString("rubiesPriceString", "14");
        store.SetString("extraBoxExpString", "110,135,160");
    });
    const auto coins = CoinColumn();
    ASSERT_EQ(data().coinsPriceList.size(), coins.size());
    EXPECT_EQ(data().coinsPriceList[0], 160);
    EXPECT_EQ(data().coinsPriceList[1], 409.6);
    // The last row checks that completion reaches the end of the table and does not stop after the
    // first missing entry.
    EXPECT_EQ(data().coinsPriceList.back(), coins.back());
    ASSERT_EQ(data().rubiesPriceList.size(), coins.size());
    EXPECT_EQ(data().rubiesPriceList[0], 14);
    EXPECT_EQ(data().rubiesPriceList[1], RubyColumn()[1]);
    ASSERT_EQ(data().extraBoxExpList.size(), coins.size());
    EXPECT_EQ(data().extraBoxExpList[2], 160);
    EXPECT_EQ(data().extraBoxExpList[3], ExtraExpColumn()[3]);
    // A short list is no damage, as the table may have gained rows since the save: it is told in
    // the log, not as an error.
    EXPECT_TRUE(ErrorLines().empty()) << ErrorLines().front();
    EXPECT_TRUE(game().log().Contains(
        "coinsPriceString: 2 entries for 60 rows of the axe table; completed"));
    game().Quit();
    // The quit saves the completed list, with the two stored prices still in front.
    EXPECT_EQ(Stored("coinsPriceString").substr(0, 10), "160,409.6,");
}

TEST_F(StateGameData, UnreadableEntriesCostOnlyTheirOwnPlaceWithOneLineEach) {
    StartGame([](engine::Preferences& store) {
        // With ';' in place of ',' the text is one unreadable entry, so even the first price comes
        // from the table. In the other lists a letter, an empty place and a leading space each
        // spoil a single entry.
        store.SetString("coinsPriceString", "100;160");
        store.SetString("rubiesPriceString", "1,2,x");
        store.SetString("axesString", "0,0,,0");
        store.SetString("axeBoxString", "0, 0,0,0");
        store.SetString("coins", "lots");
        store.SetInt("rubies", 33);
    });
    EXPECT_EQ(data().coinsPriceList, CoinColumn());
    IntList rubyPrices = RubyColumn();
    rubyPrices[0] = 1;
    rubyPrices[1] = 2;
    EXPECT_EQ(data().rubiesPriceList, rubyPrices) << "the readable entries are kept";
    EXPECT_EQ(data().axesList, IntList(4, 0));
    EXPECT_EQ(data().axeBoxList, IntList(4, 0));
    EXPECT_EQ(data().coins, 5000);
    EXPECT_EQ(data().rubies, 33) << "nothing else is lost";
    // The space after "coins" keeps the search from also matching coinsPriceString.
    for (const char* key :
         {"coinsPriceString", "rubiesPriceString", "axesString", "axeBoxString", "coins "})
        EXPECT_EQ(ErrorsAbout(key), 1) << key;
    // The total rules out further lines that the search by key would miss.
    EXPECT_EQ(ErrorLines().size(), 5u);
}

TEST_F(StateGameData, ABadBoardEntryEmptiesItsMatOnlyAndTheRestSurvivesARestart) {
    StartGame([](engine::Preferences& store) {
        store.SetInt("guide", 5);
        // Index 1 is unreadable and becomes an empty mat; its neighbours 3 and 1 stay. The box of
        // level 2 is on index 2, which has no axe, so the two lists do not conflict.
        store.SetString("axesString", "3,x,0,1");
        store.SetString("axeBoxString", "0,0,2,0");
        store.SetInt("lastUnlock", 3);
    });
    EXPECT_EQ(data().axesList, (IntList{3, 0, 0, 1}));
    EXPECT_EQ(LevelOnMat(0), 3);
    EXPECT_EQ(LevelOnMat(3), 1);
    // The message counts mats from 1, so index 1 is mat 2.
    EXPECT_EQ(ErrorsAbout("axesString: mat 2 holds \"x\""), 1);
    // The repaired board has to load cleanly. ErrorLines() is expected to be empty at the end
    // although the first run logged an error, so it covers the current run.
    Restart();
    ASSERT_TRUE(game().AdvanceUntil([&] { return LevelOnMat(2) == 2; }, 10))
        << "the box on mat 3 never opened";
    game().Quit();
    EXPECT_EQ(Stored("axesString"), "3,0,2,1");
    EXPECT_EQ(Stored("axeBoxString"), "0,0,0,0");
    EXPECT_TRUE(ErrorLines().empty()) << ErrorLines().front();
}

// Prices grow by multiplication, so 0 would stay 0 for good and -5 would sink further. Both are
// readable numbers and still have to be replaced.
TEST_F(StateGameData, PricesThatCouldNeverGrowAreTakenFromTheTable) {
    StartGame([](engine::Preferences& store) {
        store.SetString("coinsPriceString", "0,-5");
        store.SetString("rubiesPriceString", "0");
    });
    EXPECT_EQ(data().coinsPriceList[0], CoinColumn()[0]);
    EXPECT_EQ(data().coinsPriceList[1], CoinColumn()[1]);
    EXPECT_EQ(data().rubiesPriceList[0], RubyColumn()[0]);
    // One line for each replaced entry: 0 and -5 among the coin prices, 0 among the ruby prices.
    EXPECT_EQ(ErrorsAbout("not a positive value"), 3);
}

struct BoardCase {
    const char* name;
    int matCount;
    const char* axes;
    const char* boxes;
    IntList axesAfter;
    IntList boxesAfter;
    // 0 also means that the case is about padding, which the test then looks for in the log.
    int errors;
};

class StateBoardRepair : public StateGameData, public ::testing::WithParamInterface<BoardCase> {};

TEST_P(StateBoardRepair, BringsTheBoardListsToOneSoundEntryPerMat) {
    const BoardCase& c = GetParam();
    StartGame([&](engine::Preferences& store) {
        store.SetInt("guide", 5);
        store.SetInt("matCount", c.matCount);
        store.SetString("axesString", c.axes);
        store.SetString("axeBoxString", c.boxes);
        store.SetInt("lastUnlock", 4);
        store.SetInt("rubies", 21);
    });
    EXPECT_EQ(data().axesList, c.axesAfter);
    EXPECT_EQ(data().axeBoxList, c.boxesAfter);
    // The board in the scene is built from the lists, so its size must follow the repaired lists
    // and not the stored count.
    EXPECT_EQ(MatsOnBoard(), c.axesAfter.size()) << "the game starts on the repaired board";
    EXPECT_EQ(static_cast<int>(ErrorLines().size()), c.errors);
    if (c.errors == 0) {
        EXPECT_TRUE(game().log().Contains("padded with 0")) << "padding is told, but no error";
    }
    for (const auto& line : ErrorLines()) EXPECT_NE(line.find("mat"), std::string::npos) << line;
    EXPECT_EQ(data().rubies, 21) << "nothing else is lost";
    game().Quit();
    // n levels of one digit and n - 1 commas take 2n - 1 characters: 11 for six mats. A case with
    // a level of 10 or more would break this check.
    EXPECT_EQ(Stored("axesString").size(), 2 * c.axesAfter.size() - 1) << Stored("axesString");
}

// The longer board has a count of 4, 5 axe entries and 6 box entries; the longest wins, so there
// are 6 mats and one error about the count. The two negative levels cost one error each. Where axe
// 2 and box 4 share a mat the box is dropped, while box 2 on the empty fourth mat stays.
INSTANTIATE_TEST_SUITE_P(
    Damage, StateBoardRepair,
    ::testing::Values(
        BoardCase{
            "ShortListsArePadded", 6, "2,1", "0,0,1", {2, 1, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 0}, 0},
        // Mats are never taken away: the lists hold more than the count says, so they decide.
        BoardCase{"ALongerBoardKeepsItsMats",
                  4,
                  "1,2,3,1,2",
                  "0,0,0,0,0,1",
                  {1, 2, 3, 1, 2, 0},
                  {0, 0, 0, 0, 0, 1},
                  1},
        BoardCase{
            "NegativeLevelsAreCleared", 4, "1,0,-2,2", "0,0,0,-5", {1, 0, 0, 2}, {0, 0, 0, 0}, 2},
        BoardCase{"AMatWithAnAxeAndABoxKeepsTheAxe",
                  4,
                  "1,2,3,0",
                  "0,4,0,2",
                  {1, 2, 3, 0},
                  {0, 0, 0, 2},
                  1},
        BoardCase{
            "NeverFewerThanFourMats", 2, "1,1,0,0", "0,0,0,0", {1, 1, 0, 0}, {0, 0, 0, 0}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// One damaged key among sound ones: that key alone takes its default (or the nearest valid
// value), with one error line naming it.
struct DamagedKeyCase {
    const char* name;
    std::function<void(engine::Preferences&)> damage;
    // Looks at the loaded state for the value this damage should lead to, so a case can also check
    // something derived, such as the boost's cost.
    std::function<bool(const GameDataManager&)> loadedAsDefault;
    // Used twice: the error line must begin with it, and the test skips the check of this key's
    // stored value.
    const char* key;
};

class StateDamagedKey : public StateGameData,
                        public ::testing::WithParamInterface<DamagedKeyCase> {};

TEST_P(StateDamagedKey, FallsBackAloneWithOneErrorLine) {
    const DamagedKeyCase& c = GetParam();
    StartGame([&](engine::Preferences& store) {
        // The stored values differ from those of a first run (44 rubies for 0, 1234.5 coins for
        // 5000, 5 mats for 4), so a loader that gave up the whole save would be noticed.
        store.SetInt("guide", 5);
        store.SetInt("rubies", 44);
        store.SetString("coins", "1234.5");
        store.SetString("total_coins", "9000");
        store.SetInt("matCount", 5);
        store.SetInt("lastUnlock", 4);
        store.SetString("axesString", "4,0,1,0,0");
        store.SetInt("levelExp", 3);
        store.SetInt("expHave", 8);
        store.SetInt("rubiesSpeedCount", 2);
        store.SetString("lastDay", "35");  // the day of the launch: no daily reset
        store.SetString("speedUpSec", "30");
        // Runs last, so that the damage replaces the sound value stored under the same key.
        c.damage(store);
    });
    EXPECT_TRUE(c.loadedAsDefault(data()));
    // Stops the test on failure, because the next check reads the first line.
    ASSERT_EQ(ErrorLines().size(), 1u)
        << (ErrorLines().empty() ? "no error line" : ErrorLines().back());
    // rfind with position 0 can match only at the start of the line, so this is a prefix test.
    EXPECT_EQ(ErrorLines()[0].rfind(c.key, 0), 0u) << ErrorLines()[0];
    // Every other key as stored.
    const std::string key = c.key;
    if (key != "rubies") {
        EXPECT_EQ(data().rubies, 44);
    }
    if (key != "coins") {
        EXPECT_EQ(data().coins, 1234.5);
    }
    if (key != "total_coins") {
        EXPECT_EQ(data().total_coins, 9000);
    }
    if (key != "levelExp") {
        EXPECT_EQ(data().levelExp, 3);
    }
    if (key != "expHave") {
        EXPECT_EQ(data().expHave, 8);
    }
    if (key != "rubiesSpeedCount") {
        EXPECT_EQ(data().rubiesSpeedCount, 2);
    }
    if (key != "axesString") {
        EXPECT_EQ(data().axesList, (IntList{4, 0, 1, 0, 0}));
    }
    // None of the cases damages these two keys, so they are checked without a condition.
    EXPECT_EQ(data().matCount, 5);
    EXPECT_EQ(data().lastUnlock, 4);
}

using Data = const GameDataManager&;
// Coins show the two ways back. A readable but negative amount goes to the nearest valid value, 0.
// A text that is not a finite number, one too large for a double (1e400), or an entry of the wrong
// type gives the starting 5000. In the same way guide 12 becomes 5, the last step, and a board of
// the wrong type becomes five empty mats, as matCount says.
INSTANTIATE_TEST_SUITE_P(
    Keys, StateDamagedKey,
    ::testing::Values(
        // An int beyond the int32 range, as a store that cannot hold it as an int keeps it.
        DamagedKeyCase{"RubiesBeyondInt32", [](auto& s) { s.SetString("rubies", "3000000000"); },
                       [](Data d) { return d.rubies == 0; }, "rubies"},
        DamagedKeyCase{"NegativeRubies", [](auto& s) { s.SetInt("rubies", -20); },
                       [](Data d) { return d.rubies == 0; }, "rubies"},
        DamagedKeyCase{"NegativeCoins", [](auto& s) { s.SetString("coins", "-50"); },
                       [](Data d) { return d.coins == 0; }, "coins"},
        DamagedKeyCase{"NanCoins", [](auto& s) { s.SetString("coins", "nan"); },
                       [](Data d) { return d.coins == 5000; }, "coins"},
        DamagedKeyCase{"InfiniteCoins", [](auto& s) { s.SetString("coins", "inf"); },
                       [](Data d) { return d.coins == 5000; }, "coins"},
        DamagedKeyCase{"CoinsBeyondDouble", [](auto& s) { s.SetString("coins", "1e400"); },
                       [](Data d) { return d.coins == 5000; }, "coins"},
        DamagedKeyCase{"CoinsStoredAsInt", [](auto& s) { s.SetInt("coins", 77); },
                       [](Data d) { return d.coins == 5000; }, "coins"},
        DamagedKeyCase{"NegativeTotalCoins", [](auto& s) { s.SetString("total_coins", "-1"); },
                       [](Data d) { return d.total_coins == 0; }, "total_coins"},
        DamagedKeyCase{"NegativeLevelExp", [](auto& s) { s.SetInt("levelExp", -7); },
                       [](Data d) { return d.levelExp == 0; }, "levelExp"},
        DamagedKeyCase{"NegativeExpHave", [](auto& s) { s.SetInt("expHave", -1); },
                       [](Data d) { return d.expHave == 0; }, "expHave"},
        DamagedKeyCase{"NegativeBounsCount", [](auto& s) { s.SetInt("bounsCount", -3); },
                       [](Data d) { return d.bounsCount == 0; }, "bounsCount"},
        DamagedKeyCase{"NegativeRubiesSpeedCount",
                       [](auto& s) { s.SetInt("rubiesSpeedCount", -9); },
                       [](Data d) { return d.rubiesSpeedCount == 0 && d.RubiesSpeedCost() == 3; },
                       "rubiesSpeedCount"},
        DamagedKeyCase{"NegativeBoostLeft", [](auto& s) { s.SetString("speedUpSec", "-30"); },
                       [](Data d) { return d.speedUpSec == 0; }, "speedUpSec"},
        DamagedKeyCase{"BoardStoredAsInt", [](auto& s) { s.SetInt("axesString", 401); },
                       [](Data d) { return d.axesList == IntList(5, 0); }, "axesString"},
        DamagedKeyCase{"GuideBeyondTheLastStep", [](auto& s) { s.SetInt("guide", 12); },
                       [](Data d) { return d.guide == 5; }, "guide"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StateRubyBalance, IsSummedWideAndStaysWithinZeroAndTheInt32Maximum) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // The change is 64 bits wide, so the sum is formed before it is limited: 2147483640 + 10 is 3
    // above the maximum and gives the maximum, while 20 - 21 gives 0.
    const std::tuple<std::int32_t, std::int64_t, std::int32_t> cases[] = {
        {10, 5, 15},  {2147483640, 10, kMax}, {kMax, kMax, kMax},
        {20, -20, 0}, {20, -21, 0},           {0, -kMax, 0}};
    for (auto [balance, change, after] : cases)
        EXPECT_EQ(RubyBalanceAfter(balance, change), after) << balance << " + " << change;
}

TEST_F(StateGameData, AGiftOnANearlyFullRubyBalanceSavesTheMaximum) {
    StartGame([](engine::Preferences& store) { store.SetInt("rubies", 2147483640); });
    data().AddRubies(15);
    EXPECT_EQ(store().GetInt("rubies", -1), std::numeric_limits<std::int32_t>::max());
    // The 8 rubies above the limit are gone, not remembered: spending counts down from the maximum
    // itself.
    data().RemoveRubies(7);
    EXPECT_EQ(store().GetInt("rubies", -1), std::numeric_limits<std::int32_t>::max() - 7);
}

// Levels beyond the tables are no repair but a refusal (main_save_start_test.cpp).
TEST_F(StateGameData, StoredValuesOutOfRangeAreBroughtBackWithALogLine) {
    StartGame([](engine::Preferences& store) {
        // Levels start at 1 and the guide at 0, so each value goes to the lowest valid one, with
        // one error line per key.
        store.SetInt("playerLevel", 0);
        store.SetInt("shopBuffLv", 0);
        store.SetInt("guide", -3);
    });
    EXPECT_EQ(data().playerLevel, 1);
    EXPECT_EQ(data().shopBuffLv, 1);
    EXPECT_EQ(data().guide, 0);
    EXPECT_EQ(ErrorLines().size(), 3u);
}

}  // namespace
}  // namespace Quillmoor::Zarvok::test
