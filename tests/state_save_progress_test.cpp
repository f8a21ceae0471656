// Which saves hold a game under way: the one a lost save comes back from, and the backup pruning
// always keeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/store/PreferenceEntries.h"
#include "state/SaveProgress.h"

namespace {

using Entry = engine::Preferences::Entry;

// One save, given as its complete list of keys, and whether it counts as a game under way.
struct ProgressCase {
    const char* name;
    std::vector<Entry> keys;
    bool progress;
};

// Int and Text fill an Entry in member order: key, kind, int value, string value. The value of the
// other kind stays 0 or empty.
Entry Int(const char* key, int value) { return {key, true, value, {}}; }
Entry Text(const char* key, const char* value) { return {key, false, 0, value}; }

class SaveProgress : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(SaveProgress, IsTold) {
    // The store holds the keys of the case and no others, so a case with a single key shows that
    // this key alone decides the answer.
    const auto save = engine::MemoryPreferencesHolding(GetParam().keys);
    EXPECT_EQ(Quillmoor::Zarvok::SaveHoldsProgress(*save), GetParam().progress);
}

// The fresh board sets the lower edges: 4 mats, unlock 1 and player level 1 are no progress, while
// 5, 2 and 2 are. Its 5000 coins do not count either as long as "total_coins" is "0", but a total
// of "0.5" is enough.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveProgress,
    ::testing::Values(ProgressCase{"NoKeys", {}, false},
                      ProgressCase{
                          "SettingsAndAFreshBoardOnly",
                          {Int("Sound", 0), Text("userlanguage", "German"), Text("coins", "5000"),
                           Text("total_coins", "0"), Text("axesString", "0,0,0,0"),
                           Int("matCount", 4), Int("lastUnlock", 1), Int("playerLevel", 1)},
                          false},
                      ProgressCase{"DamagedTotalIsNoProgress", {Text("total_coins", "abc")}, false},
                      ProgressCase{"APayout", {Text("total_coins", "0.5")}, true},
                      ProgressCase{"Rubies", {Int("rubies", 3)}, true},
                      ProgressCase{"TutorialUnderWay", {Int("guide", 1)}, true},
                      ProgressCase{"ALevelUnlocked", {Int("lastUnlock", 2)}, true},
                      ProgressCase{"APlayerLevel", {Int("playerLevel", 2)}, true},
                      ProgressCase{"AFifthMat", {Int("matCount", 5)}, true},
                      ProgressCase{"AnAxeOnTheBoard", {Text("axesString", "0,0,3,0")}, true},
                      ProgressCase{"ABoxOnTheBoard", {Text("axeBoxString", "0,1,0,0")}, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
