// The per-mission values in the store: each named operation reads and writes its own key, and a
// credit adds within the key's range.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/store/MemoryPreferences.h"
#include "retention/MissionData.h"

namespace Quillmoor::Zarvok::test {
namespace {

using Prefs = engine::Preferences;

struct NamedValue {
    const char* prefix;
    int (*get)(const Prefs&, int);
    void (*set)(Prefs&, int, int);
    void (*credit)(Prefs&, int, int);
};

const NamedValue kNamedValues[] = {
    {"missionNum", MissionData::GetBalance, MissionData::SetBalance, MissionData::CreditBalance},
    {"missionLv", MissionData::GetLevel, MissionData::SetLevel, MissionData::CreditLevel},
    {"missionRLv", MissionData::GetRewardLevel, MissionData::SetRewardLevel,
     MissionData::CreditRewardLevel},
};

// Every key of the store with its int value, for comparing what an operation touched.
std::string Ints(const Prefs& prefs) {
    std::string all;
    for (const auto& e : prefs.AllEntries()) all += e.key + "=" + std::to_string(e.intValue) + " ";
    return all;
}

TEST(RetentionMissionData, EachValueLivesUnderItsOwnKeyAndCreditsStayInRange) {
    for (const NamedValue& value : kNamedValues) {
        SCOPED_TRACE(value.prefix);
        engine::MemoryPreferences prefs;
        const std::string key = value.prefix + std::string("3");
        EXPECT_EQ(value.get(prefs, 3), 0) << "an absent value reads 0";

        value.set(prefs, 3, 4);
        EXPECT_EQ(Ints(prefs), key + "=4 ") << "the set wrote another key";
        EXPECT_EQ(value.get(prefs, 3), 4);
        EXPECT_EQ(value.get(prefs, 2), 0);

        value.credit(prefs, 3, 2);
        EXPECT_EQ(prefs.GetInt(key, -1), 6);
        value.credit(prefs, 5, 1);
        EXPECT_EQ(value.get(prefs, 5), 1) << "a credit starts from an absent value's 0";
        value.credit(prefs, 3, -10);
        EXPECT_EQ(value.get(prefs, 3), 0) << "a credit stops at the bottom of the range";
        value.set(prefs, 3, std::numeric_limits<int>::max() - 1);
        value.credit(prefs, 3, 5);
        EXPECT_EQ(value.get(prefs, 3), std::numeric_limits<int>::max()) << "nor wraps at the top";
    }
}

}  // namespace
}  // namespace Quillmoor::Zarvok::test
