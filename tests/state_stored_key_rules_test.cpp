// Every stored key keeps its rule: a damaged value is repaired once, with one error line naming
// the key, the game plays from the repaired value and the next save writes it, so it is not
// found damaged again at every start nor exported as it was. A board keeps the mats its lists
// hold whatever "matCount" says, and never grows past the largest board that loads again.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "MainSceneFixture.h"
#include "app/SaveDump.h"
#include "retention/MissionManager.h"
#include "state/GameDataManager.h"

namespace Quillmoor::Zarvok::test {
namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();

struct KeyRepair {
    const char* name;
    const char* key;  // every error line starts with it
    std::function<void(engine::Preferences&)> damage;
    // What the store holds after the start and one full save.
    std::function<bool(const engine::Preferences&)> savedAsRepaired;
};

class StoredKeyRepair : public MainSceneTest, public ::testing::WithParamInterface<KeyRepair> {};

TEST_P(StoredKeyRepair, IsLoggedOnceAndSavedWithTheNextSave) {
    const KeyRepair& c = GetParam();
    StartGame([&](engine::Preferences& store) {
        store.SetInt("guide", 5);
        store.SetString("lastDay", "35");  // the day of the launch: no daily reset
        store.SetInt("playerLevel", 3);
        c.damage(store);
    });
    ASSERT_FALSE(ErrorLines().empty()) << "the damage was not reported";
    for (const auto& line : ErrorLines()) EXPECT_EQ(line.rfind(c.key, 0), 0u) << line;
    game().RunFrames(2);  // what the first frame started
    data().SaveData();
    EXPECT_TRUE(c.savedAsRepaired(store())) << DumpSaveAsJson(store());
    const std::size_t lines = ErrorLines().size();
    Restart();
    EXPECT_TRUE(c.savedAsRepaired(store())) << DumpSaveAsJson(store());
    EXPECT_EQ(ErrorLines().size(), 0u)
        << "repaired again: " << ErrorLines().front() << " after " << lines;
}

using Store = const engine::Preferences&;
using Prefs = engine::Preferences&;
INSTANTIATE_TEST_SUITE_P(
    Keys, StoredKeyRepair,
    ::testing::Values(
        KeyRepair{"NegativeRubies", "rubies", [](Prefs s) { s.SetInt("rubies", -50); },
                  [](Store s) { return s.GetInt("rubies", -1) == 0; }},
        KeyRepair{"NegativeCoins", "coins", [](Prefs s) { s.SetString("coins", "-50"); },
                  [](Store s) { return s.GetString("coins") == "0"; }},
        // A claim record below the player level would pay the gifts of the levels between again.
        KeyRepair{"NegativeGiftClaim", "levelGiftClaimed",
                  [](Prefs s) { s.SetInt("levelGiftClaimed", -1); },
                  [](Store s) { return s.GetInt("levelGiftClaimed", -1) == 3; }},
        KeyRepair{"NegativeMissionCount", "missionNum2",
                  [](Prefs s) { s.SetInt("missionNum2", -4); },
                  [](Store s) { return s.GetInt("missionNum2", -1) == 0; }},
        KeyRepair{"NegativeMissionTier", "missionLv1", [](Prefs s) { s.SetInt("missionLv1", -3); },
                  [](Store s) { return s.GetInt("missionLv1", -1) == 0; }},
        KeyRepair{"NegativeMissionClaim", "missionRLv4",
                  [](Prefs s) { s.SetInt("missionRLv4", -2); },
                  [](Store s) { return s.GetInt("missionRLv4", -1) == 0; }},
        KeyRepair{"UnknownConsentAnswer", "consentAnswer",
                  [](Prefs s) { s.SetInt("consentAnswer", 7); },
                  [](Store s) { return s.GetInt("consentAnswer", -1) != 7; }},
        KeyRepair{"RatePromptFlagOutOfRange", "AutoShowRate",
                  [](Prefs s) { s.SetInt("AutoShowRate", -4); },
                  [](Store s) { return s.GetInt("AutoShowRate", -1) == 0; }},
        KeyRepair{"FirstLoadFlagOutOfRange", "firstLoad", [](Prefs s) { s.SetInt("firstLoad", 9); },
                  [](Store s) { return s.GetInt("firstLoad", -1) == 1; }},
        KeyRepair{"DailyRewardDateNoDate", "dailyRewardTime",
                  [](Prefs s) { s.SetString("dailyRewardTime", "13_40"); },
                  [](Store s) { return s.GetString("dailyRewardTime", "x") != "13_40"; }},
        KeyRepair{"DailyRewardYearNoDay", "dailyRewardDate",
                  [](Prefs s) { s.SetString("dailyRewardDate", "2026-13-99"); },
                  [](Store s) { return s.GetString("dailyRewardDate") != "2026-13-99"; }},
        KeyRepair{"EmptyLanguage", "userlanguage", [](Prefs s) { s.SetString("userlanguage", ""); },
                  [](Store s) { return s.GetString("userlanguage") == "English"; }},
        KeyRepair{"LanguageOfTheWrongKind", "userlanguage",
                  [](Prefs s) { s.SetInt("userlanguage", 3); },
                  [](Store s) { return s.GetString("userlanguage") == "English"; }},
        KeyRepair{
            "DeviceIdNoId", "deviceId", [](Prefs s) { s.SetString("deviceId", "x\ny"); },
            [](Store s) { return !s.HasKey("deviceId") || s.GetString("deviceId") != "x\ny"; }},
        KeyRepair{"EmptyBoard", "axesString", [](Prefs s) { s.SetString("axesString", ""); },
                  [](Store s) { return s.GetString("axesString") == "0,0,0,0"; }},
        // The lists' nine mats decide, not a damaged count.
        KeyRepair{"NegativeMatCount", "matCount",
                  [](Prefs s) {
                      s.SetInt("matCount", -1);
                      s.SetString("axesString", "1,0,0,0,0,0,0,0,2");
                      s.SetString("axeBoxString", "0,0,0,0,0,0,0,0,0");
                  },
                  [](Store s) {
                      return s.GetInt("matCount") == 9 &&
                             s.GetString("axesString") == "1,0,0,0,0,0,0,0,2";
                  }},
        KeyRepair{"MatCountAsText", "matCount",
                  [](Prefs s) {
                      s.SetString("matCount", "abc");
                      s.SetString("axesString", "0,3,0,0,0,0,0,0,0");
                      s.SetString("axeBoxString", "0,0,0,0,0,0,0,0,0");
                  },
                  [](Store s) {
                      return s.GetInt("matCount") == 9 &&
                             s.GetString("axesString") == "0,3,0,0,0,0,0,0,0";
                  }},
        // A count beyond 32 bits does not even load from the file: the key is lost.
        KeyRepair{"MatCountLost", "matCount",
                  [](Prefs s) {
                      s.SetString("axesString", "0,0,0,0,0,0,0,0,5");
                      s.SetString("axeBoxString", "0,0,0,0,0,0,0,0,0");
                  },
                  [](Store s) {
                      return s.GetInt("matCount") == 9 &&
                             s.GetString("axesString") == "0,0,0,0,0,0,0,0,5";
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainSceneTest, AMissionCountAtTheInt32MaximumStaysThere) {
    StartGame([](engine::Preferences& store) {
        store.SetInt("guide", 5);
        store.SetInt("missionNum0", kIntMax);
    });
    MissionManager::Get().AddMissionNum(0);
    EXPECT_EQ(store().GetInt("missionNum0"), kIntMax);
    EXPECT_TRUE(ErrorLines().empty()) << ErrorLines().front();
}

TEST_F(MainSceneTest, TheBoardStopsAtTheLargestThatLoadsAgain) {
    StartGame([](engine::Preferences& store) {
        store.SetInt("guide", 5);
        store.SetInt("matCount", 64);
    });
    data().AddMat();
    EXPECT_EQ(data().matCount, 64);
    EXPECT_EQ(store().GetInt("matCount"), 64);
    Restart();
    EXPECT_EQ(data().matCount, 64);
}

}  // namespace
}  // namespace Quillmoor::Zarvok::test
