// The script reader: every verb with its arguments as the runner gets them, and every kind of
// malformed line reported with its file and line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/script/ScriptParser.h"
#include "app/script/ScriptVerbs.h"

namespace Quillmoor::Zarvok {
namespace {

// Reads the text under the name play.script, which is the prefix of every report expected below.
// Each call asks for the standard verbs afresh, so a verb that one test adds to its own table is
// unknown here.
ParsedScript Parse(const std::string& text) {
    return ParseScript(text, "play.script", StandardScriptVerbs());
}

// The step as one line: verb, then each argument as text=number (given ones only show number when
// the kind is numeric, so the table states both).
std::string Show(const ScriptStep& step) {
    std::string out = step.verb;
    for (const ScriptArg& arg : step.args) {
        // std::to_string prints six decimals, so 2.5 read for wait shows as [2.5|2.500000]. An
        // argument that was left out shows an empty text, the number filled in for it and the
        // default mark, as in [|10.000000|default] for until open.
        out += " [" + arg.text + "|" + std::to_string(arg.number) + (arg.given ? "" : "|default") +
               "]";
    }
    return out;
}

// The line may hold several script lines. Only the last step is compared, so a row can lead up to
// it, as quit does for start.
struct GoodLine {
    std::string line;
    std::string step;
};

TEST(AppScriptParser, ReadsEveryVerbWithItsArguments) {
    // The rows also fix how text is cut. A text after a key runs to the end of the line without
    // its outer blanks, so "two words " loses the last one, while quotes keep blanks and allow an
    // empty text. Names and texts carry the number 0 even when they are digits: 22 in expect text
    // gives 0.000000, whereas mat:11 gives 11. The largest 64-bit seed is exact only in its text,
    // because the floating-point number rounds it up to 18446744073709551616.
    const std::vector<GoodLine> cases = {
        {"wait 2.5", "wait [2.5|2.500000]"},
        {"  wait\t0  ", "wait [0|0.000000]"},
        {"frames 37", "frames [37|37.000000]"},
        {"until open AxeShopManager", "until open [AxeShopManager|0.000000] [|10.000000|default]"},
        {"until closed UnlockNewAxeWindow 3",
         "until closed [UnlockNewAxeWindow|0.000000] [3|3.000000]"},
        {"press OfflineEarning.BtnClaim", "press [OfflineEarning.BtnClaim|0.000000]"},
        {"press BuyBtn", "press [BuyBtn|0.000000]"},
        {"drag mat:0 mat:11", "drag [mat:0|0.000000] [mat:11|11.000000]"},
        {"drag Axe DeleteBtnPos", "drag [Axe|0.000000] [DeleteBtnPos|0.000000]"},
        {"background 3600", "background [3600|3600.000000]"},
        {"quit", "quit"},
        {"quit\nstart", "start [|0.000000|default]"},
        {"quit\nstart +3600", "start [+3600|3600.000000]"},
        {"expect save axesString 0,2,0,0", "expect save [axesString|0.000000] [0,2,0,0|0.000000]"},
        {"expect save name two words ", "expect save [name|0.000000] [two words|0.000000]"},
        {"expect save name \"\"", "expect save [name|0.000000] [|0.000000]"},
        {"expect save name \" padded \"", "expect save [name|0.000000] [ padded |0.000000]"},
        {"expect open AxeShopManager", "expect open [AxeShopManager|0.000000]"},
        {"expect closed AxeShopManager", "expect closed [AxeShopManager|0.000000]"},
        {"expect text OfflineEarning.valueTxt 22",
         "expect text [OfflineEarning.valueTxt|0.000000] [22|0.000000]"},
        {"expect text HUD.LevelTxt Lv. 3", "expect text [HUD.LevelTxt|0.000000] [Lv. 3|0.000000]"},
        {"expect active SpeedUpManager.SpeedUpObj",
         "expect active [SpeedUpManager.SpeedUpObj|0.000000]"},
        {"touch-down 360.25 -4", "touch-down [360.25|360.250000] [-4|-4.000000]"},
        {"touch-move 1e2 2", "touch-move [1e2|100.000000] [2|2.000000]"},
        {"touch-up 0 0", "touch-up [0|0.000000] [0|0.000000]"},
        {"touch-cancel 0 0", "touch-cancel [0|0.000000] [0|0.000000]"},
        {"seed 18446744073709551615", "seed [18446744073709551615|18446744073709551616.000000]"},
        {"start-time 2026-03-05T10:00:00", "start-time [2026-03-05T10:00:00|1772704800.000000]"},
        {"language German", "language [German|0.000000]"},
    };
    for (const GoodLine& c : cases) {
        const ParsedScript script = Parse(c.line);
        // Google Test evaluates the streamed message only when the check fails, so errors.front()
        // is not called on an empty list.
        EXPECT_TRUE(script.errors.empty()) << c.line << ": " << script.errors.front();
        // Calling back() on an empty vector is undefined, so the test has to end here if no step
        // was read.
        ASSERT_FALSE(script.steps.empty()) << c.line;
        EXPECT_EQ(Show(script.steps.back()), c.step) << c.line;
    }
}

TEST(AppScriptParser, KeepsLineNumbersAcrossCommentsBlanksAndWindowsLineEnds) {
    const ParsedScript script = Parse("# a session\r\n\r\nwait 1\r\n   # indented note\nquit\n");
    ASSERT_TRUE(script.errors.empty()) << script.errors.front();
    ASSERT_EQ(script.steps.size(), 2u);
    EXPECT_EQ(script.steps[0].line, 3);
    EXPECT_EQ(script.steps[1].line, 5);
    EXPECT_TRUE(Parse("").steps.empty());
}

struct BadLine {
    std::string text;   // the script; its last line is the faulty one
    std::string error;  // the report
};

// The wording tells two cases apart: "after" a verb when the line ends too soon or goes on too
// long, "for" a verb when an argument is there but does not fit. The rows with several lines check
// order instead: reading keeps track of whether the game is running, so press after a quit is
// refused and the report names the line of that quit.
TEST(AppScriptParser, ReportsEachMalformedLineWithItsFileAndLine) {
    // Being a number is not enough: wait refuses -1, nan and 1e12, frames refuses 0 and 1.5, and a
    // coordinate refuses inf. CLASS.NAME needs one dot with text on both sides, hence ".valueTxt",
    // "A." and "A.b.c" are refused.
    const std::vector<BadLine> cases = {
        {"jump 3", "play.script:1: expected a step, got \"jump 3\""},
        {"expect colour red", "play.script:1: expected a step, got \"expect colour red\""},
        {"wait",
         "play.script:1: expected seconds (a number from 0) after wait, got the end of the line"},
        {"wait soon", "play.script:1: expected seconds (a number from 0) for wait, got \"soon\""},
        {"wait -1", "play.script:1: expected seconds (a number from 0) for wait, got \"-1\""},
        {"wait nan", "play.script:1: expected seconds (a number from 0) for wait, got \"nan\""},
        {"wait 1e12", "play.script:1: expected seconds (a number from 0) for wait, got \"1e12\""},
        {"wait 1 2", "play.script:1: expected the end of the line after wait, got \"2\""},
        {"frames 0", "play.script:1: expected a whole number from 1 for frames, got \"0\""},
        {"frames 1.5", "play.script:1: expected a whole number from 1 for frames, got \"1.5\""},
        {"until open", "play.script:1: expected a name after until open, got the end of the line"},
        {"until open X soon",
         "play.script:1: expected seconds (a number from 0) for until open, got \"soon\""},
        {"press", "play.script:1: expected a name after press, got the end of the line"},
        {"press A B", "play.script:1: expected the end of the line after press, got \"B\""},
        {"drag mat:0",
         "play.script:1: expected mat:N or an object name after drag, got the end of the line"},
        {"drag mat:x mat:1",
         "play.script:1: expected mat:N or an object name for drag, got \"mat:x\""},
        {"drag mat:-1 mat:1",
         "play.script:1: expected mat:N or an object name for drag, got \"mat:-1\""},
        {"expect save",
         "play.script:1: expected a name after expect save, got the end of the line"},
        {"expect save key",
         "play.script:1: expected a text after expect save, got the end of the line"},
        {"expect text valueTxt 22",
         "play.script:1: expected CLASS.NAME for expect text, got \"valueTxt\""},
        {"expect text .valueTxt 22",
         "play.script:1: expected CLASS.NAME for expect text, got \".valueTxt\""},
        {"expect text A. 22", "play.script:1: expected CLASS.NAME for expect text, got \"A.\""},
        {"expect active A.b.c",
         "play.script:1: expected CLASS.NAME for expect active, got \"A.b.c\""},
        {"touch-down 1",
         "play.script:1: expected a coordinate after touch-down, got the end of the line"},
        {"touch-up 1 inf", "play.script:1: expected a coordinate for touch-up, got \"inf\""},
        {"seed -3", "play.script:1: expected a seed (a whole number from 0) for seed, got \"-3\""},
        {"start-time tomorrow",
         "play.script:1: expected a local time like 2026-03-05T10:00:00 for start-time, got "
         "\"tomorrow\""},
        {"wait 1\nseed 4",
         "play.script:2: expected seed among the header lines before the first step, got it after "
         "the step on line 1"},
        {"start", "play.script:1: expected a quit before start, got a running game"},
        {"quit\nstart 3600", "play.script:2: expected +SECONDS for start, got \"3600\""},
        {"quit\nquit",
         "play.script:2: expected a running game for quit, got one that quit on line 1 (start it "
         "again first)"},
        {"wait 1\nquit\n\npress BuyBtn",
         "play.script:4: expected a running game for press, got one that quit on line 2 (start it "
         "again first)"},
    };
    for (const BadLine& c : cases) {
        const ParsedScript script = Parse(c.text);
        // One malformed line must give one report, not a chain of them. The assertion also guards
        // the index below.
        ASSERT_EQ(script.errors.size(), 1u) << c.text;
        EXPECT_EQ(script.errors[0], c.error) << c.text;
    }
}

TEST(AppScriptParser, ReportsEveryFaultyLineAndKeepsTheSoundOnes) {
    const ParsedScript script =
        Parse("wait 1\nwait x\npress\nquit\nexpect save guide 5\nstart +1\n");
    ASSERT_EQ(script.errors.size(), 2u);
    EXPECT_TRUE(script.errors[0].starts_with("play.script:2: "));
    EXPECT_TRUE(script.errors[1].starts_with("play.script:3: "));
    // Reading the store after the quit is fine, and the start after it is too.
    EXPECT_EQ(script.steps.size(), 4u);
}

TEST(AppScriptParser, ALaterFeatureAddsItsOwnVerb) {
    ScriptVerbs verbs = StandardScriptVerbs();
    // A verb is data: its words, the kinds of its arguments and the function that plays it. The
    // name holds a space, so both words have to be matched before 2 is read as the count. Parsing
    // is given no session, and this test plays nothing, so the lambda is only stored.
    verbs.Add("advert finish",
              {.args = {ArgKind::Count},
               .run = [](ScriptSession&, const ScriptStep&) { return StepResult::Held(); }});
    const ParsedScript script = ParseScript("advert finish 2\n", "ads.script", verbs);
    ASSERT_TRUE(script.errors.empty());
    EXPECT_EQ(Show(script.steps.at(0)), "advert finish [2|2.000000]");
    // The verb was added to the local table alone, so the standard one must still refuse it.
    EXPECT_FALSE(Parse("advert finish 2").errors.empty());
}

}  // namespace
}  // namespace Quillmoor::Zarvok
