// What a start does with a save before playing it: tables too short for the save stop the start
// with the save untouched (nothing is cleared, lowered or dropped to fit them), and a window that
// is hidden and shown again while it is being made is no pause of a game that has not started.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "MainSceneFixture.h"
#include "app/SaveDump.h"

namespace Quillmoor::Zarvok::test {
namespace {

struct TooShortTables {
    const char* name;
    std::function<void(engine::Preferences&)> save;  // on top of a game at level 60
    const char* missing;                             // part of the error line
};

class SaveBeyondTheTables : public MainSceneTest,
                            public ::testing::WithParamInterface<TooShortTables> {};

TEST_P(SaveBeyondTheTables, IsNotLoadedAndStaysAsItWas) {
    auto store = engine::MakeMemoryPreferences();
    store->SetInt("guide", 5);
    store->SetInt("lastUnlock", 60);
    store->SetString("axesString", "60,0,0,0");
    store->SetString("axeBoxString", "0,0,0,0");
    store->SetInt("rubies", 40);
    store->SetString("userlanguage", "English");  // the language of the start is stored again
    GetParam().save(*store);
    const std::string before = DumpSaveAsJson(*store);
    StartGameOn(std::move(store));
    game().Advance(5);
    game().Quit();
    EXPECT_EQ(DumpSaveAsJson(game().prefs()), before);
    bool told = false;
    for (const auto& line : ErrorLines())
        told |= line.find("cannot hold the saved game") != std::string::npos &&
                line.find(GetParam().missing) != std::string::npos;
    EXPECT_TRUE(told) << (ErrorLines().empty() ? "no error line" : ErrorLines().front());
}

std::string List(int entries, const char* entry) {
    std::string list = entry;
    for (int i = 1; i < entries; ++i) list += std::string(",") + entry;
    return list;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveBeyondTheTables,
    ::testing::Values(
        TooShortTables{"AnAxeOfALevelBeyond",
                       [](auto& s) { s.SetString("axesString", "60,61,0,0"); },
                       "axesString holds level 61 on mat 2"},
        TooShortTables{"ABoxOfALevelBeyond",
                       [](auto& s) { s.SetString("axeBoxString", "0,0,0,62"); },
                       "axeBoxString holds level 62 on mat 4"},
        TooShortTables{"AHighestLevelBeyond", [](auto& s) { s.SetInt("lastUnlock", 70); },
                       "lastUnlock is 70"},
        TooShortTables{"AnExtraBoxLevelBeyond", [](auto& s) { s.SetInt("expLevel", 60); },
                       "expLevel is 60"},
        TooShortTables{"ALongerPriceList",
                       [](auto& s) { s.SetString("coinsPriceString", List(61, "409.6")); },
                       "coinsPriceString holds 61 levels"},
        TooShortTables{"ALongerRubyPriceList",
                       [](auto& s) { s.SetString("rubiesPriceString", List(62, "10")); },
                       "rubiesPriceString holds 62 levels"},
        TooShortTables{"ALongerExperienceList",
                       [](auto& s) { s.SetString("extraBoxExpString", List(61, "100")); },
                       "extraBoxExpString holds 61 levels"}),
    [](const auto& info) { return std::string(info.param.name); });

// Shown, hidden, shown: what a window system sends while it makes the window.
TEST_F(MainSceneTest, AWindowHiddenWhileItIsMadeIsNoPauseAndNoError) {
    const std::vector<std::vector<bool>> orders = {{true, false}, {true, false, true, false}};
    for (const auto& order : orders) {
        beforeFirstFrame = [&] {
            for (bool paused : order) scene().ApplicationPause(paused);
        };
        auto store = engine::MakeMemoryPreferences();
        store->SetInt("guide", 5);
        store->SetInt("rubies", 12);
        StartGameOn(std::move(store));
        EXPECT_TRUE(ErrorLines().empty()) << ErrorLines().front();
        EXPECT_EQ(data().rubies, 12);
    }
}

}  // namespace
}  // namespace Quillmoor::Zarvok::test
