// The executable's flags: which command lines are taken, what they set, and which are refused
// with a message that names the flag (rather than ignoring a flag that means nothing there).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace Quillmoor::Zarvok {
namespace {

// What one parse left behind. An empty exitCode means the line was accepted and the program goes
// on; a value means it should exit with that code, which is 0 for help and version. The errors
// field holds what was written to stderr during the parse.
struct Parsed {
    std::optional<int> exitCode;
    std::string errors;
    CommandLine line;
};

Parsed Parse(std::vector<const char*> args) {
    // The parser expects the program's name first, as in argv, so it is put in here and the cases
    // list flags only. The vector is taken by value, so the caller's arguments stay unchanged for
    // its failure messages.
    args.insert(args.begin(), "zarvok");
    Parsed parsed;
    ::testing::internal::CaptureStderr();
    parsed.exitCode = ParseCommandLine(static_cast<int>(args.size()), args.data(), parsed.line);
    // Reading the captured text also ends the capture. GoogleTest allows one stderr capture at a
    // time, so this has to happen before the next Parse.
    parsed.errors = ::testing::internal::GetCapturedStderr();
    return parsed;
}

// Rebuilds the command line for failure messages, to tell which case of a table failed.
std::string Joined(const std::vector<const char*>& args) {
    std::string text;
    for (const char* arg : args) text += std::string(" ") + arg;
    return text;
}

// The expected result of one accepted line; seconds and frames are 0 where the line does not give
// them.
struct Accepted {
    std::vector<const char*> args;
    RunMode mode;
    double seconds;
    int frames;
};

TEST(AppCommandLine, AcceptedLinesChooseTheirModeAndValues) {
    // The upper limits themselves are accepted: 604800 seconds is 7 * 86400, a week, and 36288000
    // frames is that week at 60 frames a second. Exponent notation is read too, so 1.5E+2 is 150.
    const std::vector<Accepted> cases = {
        {{}, RunMode::Desktop, 0, 0},
        {{"--seconds", "2.5", "--screenshot", "shot.png"}, RunMode::Desktop, 2.5, 0},
        {{"--frames", "1", "--window", "720x1280", "--fullscreen"}, RunMode::Desktop, 0, 1},
        {{"--frames", "36288000"}, RunMode::Desktop, 0, kMaxRunFrames},
        {{"--headless", "--autoplay", "--seconds", "604800", "--seed", "7"},
         RunMode::Headless,
         kMaxRunSeconds,
         0},
        {{"--headless", "--seconds", "1.5E+2", "--start-time", "2026-03-05T10:00:00"},
         RunMode::Headless,
         150,
         0},
        {{"--headless", "--data-dir", "/tmp/z"}, RunMode::Headless, 0, 0},
        {{"--print-save", "--data-dir", "/tmp/z"}, RunMode::PrintSave, 0, 0},
        {{"--export-save", "out.json"}, RunMode::ExportSave, 0, 0},
        {{"--import-save", "in.json", "--data-dir", "/tmp/z"}, RunMode::ImportSave, 0, 0},
        {{"--headless", "--script", "a.script", "--seed", "3", "--start-time", "2026-03-05T10:00"},
         RunMode::Headless,
         0,
         0},
        {{"--record", "a.script", "--seed", "3"}, RunMode::Desktop, 0, 0},
        {{"--language", "arabic", "--frames", "2"}, RunMode::Desktop, 0, 2},
        {{"--press", "MainUIManager.OpenAxeShopUI", "--seconds", "2"}, RunMode::Desktop, 2, 0},
        {{"--headless", "--language", "ChineseTW"}, RunMode::Headless, 0, 0},
    };
    for (const auto& c : cases) {
        const Parsed parsed = Parse(c.args);
        // These checks do not stop the test, so one run reports every failing case.
        EXPECT_FALSE(parsed.exitCode.has_value()) << Joined(c.args) << ": " << parsed.errors;
        EXPECT_EQ(parsed.errors, "") << Joined(c.args);
        EXPECT_EQ(parsed.line.mode, c.mode) << Joined(c.args);
        // Exact comparison works here because 2.5, 150 and the other expected values have exact
        // binary forms.
        EXPECT_EQ(parsed.line.seconds, c.seconds) << Joined(c.args);
        EXPECT_EQ(parsed.line.frames, c.frames) << Joined(c.args);
    }
}

// Letter case is ignored on input, but the stored name has the canonical spelling; without the
// flag it stays empty.
TEST(AppCommandLine, TheLanguageIsKeptByItsMemberName) {
    EXPECT_EQ(Parse({"--language", "arabic"}).line.language, "Arabic");
    EXPECT_EQ(Parse({"--headless", "--language", "CHINESETW"}).line.language, "ChineseTW");
    EXPECT_EQ(Parse({}).line.language, "");
}

TEST(AppCommandLine, PressesAreKeptInTheirOrder) {
    // The flag may be repeated and each use adds to the list; another flag in between does not
    // break the sequence.
    const Parsed parsed = Parse({"--press", "MainUIManager.OpenSpeedUpUI", "--seconds", "3",
                                 "--press", "SpeedUpManager.UIHide"});
    EXPECT_EQ(parsed.line.presses,
              (std::vector<std::string>{"MainUIManager.OpenSpeedUpUI", "SpeedUpManager.UIHide"}));
}

// An empty strategy means no autoplay was asked for. A strategy other than the default is joined
// to the flag with "=", not given as a separate argument.
TEST(AppCommandLine, AutoplayNamesItsStrategySimpleByDefault) {
    EXPECT_EQ(Parse({"--headless"}).line.autoplay, "");
    EXPECT_EQ(Parse({"--headless", "--autoplay"}).line.autoplay, "simple");
    EXPECT_EQ(Parse({"--headless", "--autoplay=player"}).line.autoplay, "player");
    EXPECT_EQ(Parse({"--headless", "--autoplay=simple"}).line.autoplay, "simple");
}

// Export and import share the saveFile field, so only the mode tells whether the file is written
// or read.
TEST(AppCommandLine, SaveCommandsKeepTheirFileAndFolder) {
    const Parsed exported = Parse({"--export-save", "out.json", "--data-dir", "/tmp/z"});
    EXPECT_EQ(exported.line.saveFile, "out.json");
    EXPECT_EQ(exported.line.dataDir, "/tmp/z");
    EXPECT_EQ(Parse({"--import-save", "in.json"}).line.saveFile, "in.json");
}

// A line that must be refused. The message is matched as a substring, so the wording around it may
// change without breaking the case.
struct Refused {
    std::vector<const char*> args;
    const char* message;  // a part of what the player is told
};

TEST(AppCommandLine, RefusedLinesSayWhichFlagAndWhy) {
    // The cases 604801 and 36288001 lie one past the accepted limits. The value 1e400 is too large
    // for a double, and the twenty-digit frame count for a 64-bit integer, so both must fail as
    // values instead of wrapping or turning into infinity.
    const std::vector<Refused> cases = {
        // Run lengths: finite, positive, at most a week.
        {{"--headless", "--seconds", "1e400"}, "--seconds: expected game seconds"},
        {{"--seconds", "inf"}, "got \"inf\""},
        {{"--seconds", "nan"}, "at most 604800"},
        {{"--seconds", "0"}, "more than 0"},
        {{"--seconds", "-3"}, "--seconds"},
        {{"--seconds", "604801"}, "a week"},
        {{"--seconds", "12s"}, "got \"12s\""},
        {{"--frames", "0"}, "--frames: expected a whole number of frames from 1 to 36288000"},
        {{"--frames", "36288001"}, "--frames"},
        {{"--frames", "2.5"}, "got \"2.5\""},
        {{"--frames", "99999999999999999999"}, "--frames"},
        // Flags of the window mean nothing headless.
        {{"--headless", "--screenshot", "a.png", "--seconds", "1"},
         "--screenshot means nothing with --headless"},
        {{"--headless", "--window", "720x1280"}, "--window means nothing with --headless"},
        {{"--headless", "--fullscreen"}, "--fullscreen means nothing with --headless"},
        {{"--headless", "--frames", "3"}, "--frames means nothing with --headless"},
        {{"--headless", "--press", "MainUIManager.OpenSpeedUpUI"},
         "--press means nothing with --headless"},
        // And the headless player means nothing in the window.
        {{"--autoplay"}, "--autoplay needs --headless"},
        {{"--autoplay", "--seconds", "3"}, "--autoplay needs --headless"},
        // The save commands take only the data folder.
        {{"--print-save", "--headless"}, "--headless means nothing with --print-save"},
        {{"--print-save", "--seconds", "3"}, "--seconds means nothing with --print-save"},
        {{"--print-save", "--seed", "1"}, "--seed means nothing with --print-save"},
        {{"--print-save", "--autoplay"}, "--autoplay means nothing with --print-save"},
        {{"--print-save", "--window", "720x1280"}, "--window means nothing with --print-save"},
        {{"--export-save", "a.json", "--start-time", "2026-03-05T10:00:00"},
         "--start-time means nothing with --export-save"},
        {{"--import-save", "a.json", "--headless"}, "--headless means nothing with --import-save"},
        {{"--print-save", "--export-save", "a.json"}, "do not go together"},
        {{"--export-save", "a.json", "--import-save", "b.json"}, "do not go together"},
        {{"--export-save", ""}, "--export-save needs a file name"},
        // Values that do not parse.
        {{"--start-time", "yesterday"}, "--start-time: expected a local time"},
        {{"--screenshot", "a.png"}, "--screenshot needs --seconds or --frames"},
        {{"--seed", "many"}, "--seed"},
        {{"--language", "Klingon"}, "--language: expected a language of the game"},
        {{"--language", "ar"}, "got \"ar\""},
        {{"--print-save", "--language", "German"}, "--language means nothing with --print-save"},
        {{"--headless", "--autoplay=best"}, "--autoplay"},
        {{"--no-such-flag"}, "--no-such-flag"},
        {{"--script", "a.script"}, "--script needs --headless"},
        {{"--headless", "--script", "a.script", "--autoplay"},
         "--autoplay means nothing with --script"},
        {{"--headless", "--script", "a.script", "--seconds", "3"},
         "--seconds means nothing with --script"},
        {{"--headless", "--record", "a.script"}, "--record means nothing with --headless"},
        {{"--headless", "--press", "MainUIManager.OpenAxeShopUI"},
         "--press means nothing with --headless"},
        {{"--print-save", "--script", "a.script"}, "--script means nothing with --print-save"},
    };
    for (const auto& c : cases) {
        const Parsed parsed = Parse(c.args);
        // This one must stop the test, because the next check reads the optional, which is
        // undefined when it is empty.
        ASSERT_TRUE(parsed.exitCode.has_value()) << Joined(c.args) << " was taken";
        EXPECT_NE(*parsed.exitCode, 0) << Joined(c.args);
        EXPECT_NE(parsed.errors.find(c.message), std::string::npos)
            << Joined(c.args) << " said: " << parsed.errors;
        // One short line the player can read, not a range of 309-digit limits.
        EXPECT_LT(parsed.errors.size(), 200u) << Joined(c.args) << " said: " << parsed.errors;
    }
}

// Here a present exit code is no failure: both flags end the program with 0 and print to stdout.
TEST(AppCommandLine, HelpAndVersionExitWithoutAnError) {
    for (const char* flag : {"--help", "--version"}) {
        ::testing::internal::CaptureStdout();
        // Parse captures stderr itself; that can nest inside the stdout capture because GoogleTest
        // keeps the two streams apart.
        const Parsed parsed = Parse({flag});
        const std::string printed = ::testing::internal::GetCapturedStdout();
        ASSERT_TRUE(parsed.exitCode.has_value()) << flag;
        EXPECT_EQ(*parsed.exitCode, 0) << flag;
        // The flag is a char pointer, so comparing it with a std::string compares the characters,
        // not addresses. Help has to mention --import-save, and the version output has to contain
        // the program's name followed by a space.
        EXPECT_NE(printed.find(flag == std::string("--help") ? "--import-save" : "zarvok "),
                  std::string::npos)
            << printed;
    }
}

}  // namespace
}  // namespace Quillmoor::Zarvok
