// Scripts played on the real main scene: what goes on after a failed step and what stops, and the
// session's quit and start again on the same store with the wall clock moved on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/MainScene.h"
#include "app/script/ScriptParser.h"
#include "app/script/ScriptRunner.h"
#include "app/script/ScriptSession.h"
#include "app/script/ScriptVerbs.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"
#include "platform_temp_dir.h"

namespace Quillmoor::Zarvok {
namespace {

constexpr const char* kHeader = "start-time 2026-03-05T10:00:00\nseed 1\n";

struct Played {
    std::vector<std::string> failures;
    std::string leavingTime;
};

// Plays `body` after the header on a fresh store; the failures and what the store keeps.
Played Play(const std::string& body) {
    zarvok_test::TempDir dir;
    const std::string path = (dir.path() / "save.db").string();
    static engine::ConsoleLog log;
    const auto open = [path] { return engine::OpenSqlitePreferences(path, log); };
    const ParsedScript script = ParseScript(kHeader + body, "t.script", StandardScriptVerbs());
    EXPECT_TRUE(script.errors.empty()) << script.errors.front();
    Played played;
    {
        ScriptSession session({MainSceneBuilder({}), open, {}});
        played.failures = RunScript(script, "t.script", session, StandardScriptVerbs());
    }
    played.leavingTime = open()->GetString("leavingTime");
    return played;
}

struct Case {
    std::string name;
    std::string body;
    std::vector<std::string> failures;
};

TEST(AppScriptRunner, FailedExpectationsGoOnAndFailedActionsStop) {
    const std::vector<Case> cases = {
        {"all hold",
         "wait 2\npress BuyBtn\nwait 0.5\npress BuyBtn\nwait 0.5\ndrag mat:0 mat:1\nwait 1\n"
         "expect save lastUnlock 2\nexpect save axesString 0,2,0,0\n",
         {}},
        {"every failed expectation is reported",
         "wait 2\nexpect save firstLoad 9\nexpect save nothing.here 1\nexpect text HUD.NoLabel x\n"
         "expect active HUD.DeleteBtnCaption\n",
         {"t.script:4: expected firstLoad stored as \"9\", got \"1\"",
          "t.script:5: expected nothing.here stored as \"1\", got no such key",
          "t.script:6: expected HUD.NoLabel showing \"x\", got no NoLabel under HUD",
          "t.script:7: expected HUD.DeleteBtnCaption active, got it hidden"}},
        {"a press with no button stops the script",
         "wait 2\npress NoSuchBtn\nexpect save guide 9\n",
         {"t.script:4: expected an active button named NoSuchBtn, got none that takes the tap"}},
        {"a drag of an empty mat stops the script",
         "wait 2\ndrag mat:2 mat:3\nexpect save guide 9\n",
         {"t.script:4: expected an axe on mat:2, got an empty mat"}},
        {"a drag from a mat the board lacks stops the script",
         "wait 2\ndrag mat:4 mat:0\n",
         {"t.script:4: expected an axe on mat:4, got a board of 4 mats"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Play(c.body).failures, c.failures) << c.name;
}

// The waits for what play brings and the pictures: what holds goes on quietly, and each kind of
// failure reads as what was wanted and found.
TEST(AppScriptRunner, WaitsForPlayShownChecksAndPictures) {
    const std::vector<Case> cases = {
        {"all hold: a counter of payouts, a hidden button, a growing text, a shown button",
         "wait 1\nquit\nset save axesString 2,0,0,0\nset save BounsAutoShow 7\nstart\n"
         "until save BounsAutoShow 9\nexpect save axesString 2,0,0,0\nexpect hidden HUD.BounsBtn\n"
         "until text HUD.CoinsTxt 5.0K\nuntil active HUD.BuyBtn 1\n",
         {}},
        {"a wait for a field that does not exist stops at once",
         "wait 2\nuntil text HUD.NoLabel x\nexpect save guide 9\n",
         {"t.script:4: expected HUD.NoLabel showing \"x\", got no NoLabel under HUD"}},
        {"a picture needs the desktop client's drawing",
         "wait 1\nscreenshot shot.png\n",
         {"t.script:4: expected a picture in shot.png, got no pictures in a game built without "
          "the desktop client"}},
        {"a wait that times out stops",
         "wait 2\nuntil active HUD.BounsBtn 1\nexpect save guide 9\n",
         {"t.script:4: expected HUD.BounsBtn active within 1 s, got it did not"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Play(c.body).failures, c.failures) << c.name;
}

// The wall clock runs with the game's frames, jumps with the time away and with the delay of a
// start; the last quit stores it.
TEST(AppScriptRunner, StartAgainAndTimeAwayMoveTheWallClockExactly) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"wait 2\n", "1772704802"},
        {"wait 2\nquit\nstart +3600\nwait 1\n", "1772708403"},
        {"wait 2\nquit\nstart\n", "1772704802"},
        {"frames 90\nbackground 120.25\nframes 30\n", "1772704922.25"},
    };
    for (const auto& [body, leavingTime] : cases)
        EXPECT_EQ(Play(body).leavingTime, leavingTime) << body;
}

TEST(AppScriptRunner, TheStoreIsReadableAfterAQuit) {
    EXPECT_EQ(Play("wait 2\npress BuyBtn\nwait 1\nquit\nexpect save axesString 1,0,0,0\n"
                   "expect save axesString 0,0,0,0\n")
                  .failures,
              std::vector<std::string>{
                  "t.script:8: expected axesString stored as \"0,0,0,0\", got \"1,0,0,0\""});
}

// A save edited between two runs is what the next run loads; a key keeps the kind it is stored as.
TEST(AppScriptRunner, ASaveSetWhileClosedIsLoadedByTheNextStart) {
    const std::vector<Case> cases = {
        {"a new whole number is an integer the game reads",
         "wait 2\nquit\nset save rubies 17\nstart\nwait 1\nexpect text HUD.rubiesTxt 17\n",
         {}},
        {"a text key stays text, digits or not",
         "wait 2\nquit\nset save coins 987\nstart\nwait 1\nexpect text HUD.CoinsTxt 987\nquit\n"
         "set save axesString 0,0,3,0\nstart\nwait 1\nexpect save axesString 0,0,3,0\n",
         {}},
        {"words for an integer key stop the script",
         "wait 2\nquit\nset save rubiesSpeedCount five\nstart\n",
         {"t.script:5: expected rubiesSpeedCount set to a whole number, as it is stored, got "
          "\"five\""}},
    };
    for (const Case& c : cases) EXPECT_EQ(Play(c.body).failures, c.failures) << c.name;
}

}  // namespace
}  // namespace Quillmoor::Zarvok
