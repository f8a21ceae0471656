// What each writer of the data store puts in the store: exactly its keys, each as an int or a
// string as it always was, committed at once; and the full save's keys with their types.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "MainSceneFixture.h"
#include "platform/store/MemoryPreferences.h"

namespace Quillmoor::Zarvok::test {
namespace {

// A stored value as the store holds it: its type and its text.
struct Stored {
    // Takes part in the comparison, so a key that turns from an int into a string fails even if it
    // reads the same: {true, "3"} is not equal to {false, "3"}.
    bool isInt;
    // An int is kept as its decimal text, so one map can hold both kinds of entry.
    std::string text;
    bool operator==(const Stored&) const = default;
};
// GoogleTest finds this overload by argument-dependent lookup, so a failed map comparison prints
// "int 77" instead of the raw bytes of the struct.
void PrintTo(const Stored& value, std::ostream* out) {
    *out << (value.isInt ? "int " : "string ") << value.text;
}
using Entries = std::map<std::string, Stored>;

// Builds an independent copy, so a snapshot taken before a writer runs keeps the old values to
// compare with.
Entries AllOf(const engine::Preferences& prefs) {
    Entries all;
    for (const auto& e : prefs.AllEntries())
        all[e.key] = {e.isInt, e.isInt ? std::to_string(e.intValue) : e.stringValue};
    return all;
}

// The entries that `after` adds or changes against `before`.
Entries Changed(const Entries& before, const Entries& after) {
    Entries changed;
    for (const auto& [key, value] : after) {
        const auto old = before.find(key);
        // The end check has to come first, since a new key has no old->second to read. Only
        // `after` is walked: a removed key is not listed, nor is one written again with its old
        // value, so a case must pick values that differ from what the started game stored.
        if (old == before.end() || !(old->second == value)) changed[key] = value;
    }
    return changed;
}

struct WriterCase {
    const char* name;
    std::function<void(GameDataManager&)> write;  // sets the fields, then calls the writer
    // The whole expected difference, not a selection: one extra key fails the case just as a
    // missing one does.
    Entries written;
};

// Names the case in GoogleTest's output, as the std::function member has no readable value to
// print.
void PrintTo(const WriterCase& c, std::ostream* out) { *out << c.name; }

class StateGameDataWriters : public MainSceneTest,
                             public ::testing::WithParamInterface<WriterCase> {};

TEST_P(StateGameDataWriters, WriteTheirKeysOnlyAndCommitThem) {
    StartGame();
    // The flush counter belongs to MemoryPreferences, not to the interface. The cast is unchecked
    // and relies on the fixture's store being of that type.
    auto& memory = static_cast<engine::MemoryPreferences&>(store());
    store().SetInt("rubiesSpeedCount", 3);  // so that a reset to 0 shows
    // Taken after the start and the seeding above, so neither is counted as a change made by the
    // writer.
    const Entries before = AllOf(store());
    // Only the difference matters below, so commits made while the game started do no harm.
    const int flushes = memory.flushCount();
    GetParam().write(data());
    EXPECT_EQ(Changed(before, AllOf(store())), GetParam().written);
    EXPECT_EQ(memory.flushCount(), flushes + 1) << "a writer outside a batch commits at once";
}

INSTANTIATE_TEST_SUITE_P(
    EachWriter, StateGameDataWriters,
    ::testing::Values(WriterCase{"Rubies",
                                 [](GameDataManager& d) {
                                     d.rubies = 77;
                                     d.SaveRubies();
                                 },
                                 {{"rubies", {true, "77"}}}},
                      WriterCase{"Mats",
                                 [](GameDataManager& d) {
                                     d.matCount = 6;
                                     d.SaveMatsData();
                                 },
                                 {{"matCount", {true, "6"}}}},
                      WriterCase{"Guide",
                                 [](GameDataManager& d) {
                                     d.guide = 3;
                                     d.SaveGuideData();
                                 },
                                 {{"guide", {true, "3"}}}},
                      WriterCase{"Shop",
                                 [](GameDataManager& d) {
                                     d.shopBuffLv = 4;
                                     d.SaveShopData();
                                 },
                                 {{"shopBuffLv", {true, "4"}}}},
                      WriterCase{"Level",
                                 [](GameDataManager& d) {
                                     // Two fields go through one writer, and the flush check of
                                     // the test still allows a single commit for both keys.
                                     d.playerLevel = 7;
                                     d.levelTargetExp = 640;
                                     d.SaveLevelData();
                                 },
                                 {{"playerLevel", {true, "7"}}, {"levelTargetExp", {true, "640"}}}},
                      WriterCase{"DailyReward",
                                 [](GameDataManager& d) {
                                     // Both texts must come back as strings and the count between
                                     // them as an int, all from one call.
                                     d.dailyRewardTime = "3_6";
                                     d.dailyRewardCount = 2;
                                     d.dailyRewardDate = "2026-03-06";
                                     d.SaveDailyReward();
                                 },
                                 {{"dailyRewardTime", {false, "3_6"}},
                                  {"dailyRewardCount", {true, "2"}},
                                  {"dailyRewardDate", {false, "2026-03-06"}}}},
                      WriterCase{"RubiesSpeedReset",
                                 [](GameDataManager& d) {
                                     // The field still holds 3 when the writer is called, yet 0
                                     // must be stored, so the 0 comes from the reset itself. The
                                     // day passed as text lands in "lastDay" as a string.
                                     d.rubiesSpeedCount = 3;
                                     d.ResetRubiesSpeedTime("36");
                                 },
                                 {{"lastDay", {false, "36"}}, {"rubiesSpeedCount", {true, "0"}}}}),
    [](const auto& info) { return std::string(info.param.name); });

using StateGameDataFullSave = MainSceneTest;

TEST_F(StateGameDataFullSave, WritesEveryKeyWithItsType) {
    StartGame();
    GameDataManager& d = data();
    // Both coin amounts are set as numbers but expected as strings below, unlike the counters,
    // which stay ints.
    d.coins = 4321;
    d.total_coins = 98765;
    d.lastUnlock = 3;
    d.levelExp = 12;
    d.speedUpSec = 12.5;
    d.expLevel = 2;
    d.expHave = 9;
    d.bounsCount = 4;
    d.rubiesSpeedCount = 1;
    d.dailyRewardTime = "3_5";
    d.dailyRewardCount = 5;
    // An empty date stands for an unknown day. The first save has to leave its key out, and the
    // second save below, with a date set, has to write it.
    d.dailyRewardDate = "";
    d.SaveData();
    const Entries saved = AllOf(store());
    const std::pair<const char*, Stored> expected[] = {
        {"coins", {false, "4321"}},        {"total_coins", {false, "98765"}},
        {"lastUnlock", {true, "3"}},       {"levelExp", {true, "12"}},
        {"speedUpSec", {false, "12.5"}},   {"expLevel", {true, "2"}},
        {"expHave", {true, "9"}},          {"bounsCount", {true, "4"}},
        {"rubiesSpeedCount", {true, "1"}}, {"dailyRewardTime", {false, "3_5"}},
        {"dailyRewardCount", {true, "5"}},
    };
    for (const auto& [key, value] : expected) {
        // Stops the test here if the key is absent, because at() on the next line would throw.
        ASSERT_TRUE(saved.count(key)) << key << " was not saved";
        EXPECT_EQ(saved.at(key), value) << key;
    }
    // The test sets none of these fields itself, so it checks only that each key is there and is a
    // string, not its text.
    for (const char* key : {"axesString", "axeBoxString", "coinsPriceString", "rubiesPriceString",
                            "extraBoxExpString", "leavingTime"}) {
        ASSERT_TRUE(saved.count(key)) << key << " was not saved";
        EXPECT_FALSE(saved.at(key).isInt) << key << " is stored as a string";
    }
    EXPECT_FALSE(saved.count("dailyRewardDate")) << "an unknown day of the last claim is not saved";

    // Saving the same game again with a date shows that the key was left out because of the empty
    // value, not because the full save ignores it.
    d.dailyRewardDate = "2026-03-05";
    d.SaveData();
    // The parentheses around Stored{...} are needed: the preprocessor would otherwise split the
    // macro's arguments at the comma inside the braces.
    EXPECT_EQ(AllOf(store()).at("dailyRewardDate"), (Stored{false, "2026-03-05"}));
}

}  // namespace
}  // namespace Quillmoor::Zarvok::test
