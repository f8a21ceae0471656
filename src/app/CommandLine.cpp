// Kept apart: the flags library is heavy to compile.
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <vector>

#include "app/AutoplayStrategy.h"
#include "platform/engine/WallClock.h"
#include "shell/Language.h"
#include "state/NumberText.h"

namespace Quillmoor::Zarvok {
namespace {

// Bit set of the modes in which a flag means something.
using Modes = unsigned;
// Turns a mode into a single bit, so sets of modes combine with | and are tested with &. A mode
// whose value is 2 becomes 4. The values of RunMode must therefore stay below the number of bits
// in an unsigned.
constexpr Modes Bit(RunMode mode) { return 1u << static_cast<unsigned>(mode); }
constexpr Modes kGame = Bit(RunMode::Desktop) | Bit(RunMode::Headless);
// With every bit set, the mode test in CheckFlagsFitMode succeeds for whatever mode was chosen,
// including modes added later.
constexpr Modes kAnyMode = ~0u;

// Pairs an option with the modes that accept it. The option belongs to the CLI::App inside
// ParseCommandLine, so a list of these must not outlive that object.
struct Flag {
    const CLI::Option* option;
    Modes modes;
};

// The flag that chose a mode other than the windowed game.
const char* ModeFlag(RunMode mode) {
    switch (mode) {
        case RunMode::Headless:
            return "--headless";
        case RunMode::PrintSave:
            return "--print-save";
        case RunMode::ExportSave:
            return "--export-save";
        case RunMode::ImportSave:
            return "--import-save";
        // The windowed game has no flag of its own. CheckFlagsFitMode answers for that mode before
        // it asks for a name, so the empty text does not reach its message.
        default:
            return "";
    }
}

// Why flags of other modes are refused in a mode other than the windowed game, for the message.
const char* ModeReason(RunMode mode) {
    return mode == RunMode::Headless ? "the headless game has no window and runs by game seconds"
                                     : "it only reads or writes the save, then exits";
}

// Returns the exit status, which converts to a filled optional in the checks below. There a number
// means stop with this status and nullopt means carry on.
int Refuse(const std::string& message) {
    std::cerr << "zarvok: " << message << "\n";
    return 2;
}

// Writes `out` only when the text passes, so a refused value leaves the old one in place. Text
// that is not a number and a plain 0 get the same message, which quotes what was typed.
std::optional<int> CheckSeconds(const std::string& text, double& out) {
    const auto value = ParseDouble(text);
    if (!value || *value <= 0 || *value > kMaxRunSeconds)
        return Refuse("--seconds: expected game seconds, more than 0 and at most " +
                      FormatNumber(kMaxRunSeconds) + " (a week), got \"" + text + "\"");
    out = *value;
    return std::nullopt;
}

std::optional<int> CheckFrames(const std::string& text, int& out) {
    const auto value = ParseInt32(text);
    if (!value || *value < 1 || *value > kMaxRunFrames)
        return Refuse("--frames: expected a whole number of frames from 1 to " +
                      std::to_string(kMaxRunFrames) + " (a week at 60 a second), got \"" + text +
                      "\"");
    out = *value;
    return std::nullopt;
}

// The mode the flags choose; an error when more than one of the save commands is given.
std::optional<int> ChooseMode(bool headless,
                              const std::vector<std::pair<const CLI::Option*, RunMode>>& commands,
                              RunMode& mode) {
    // The save commands override this first choice. With --headless --print-save the mode ends as
    // PrintSave, and CheckFlagsFitMode then refuses --headless, because its only mode bit is
    // Headless.
    mode = headless ? RunMode::Headless : RunMode::Desktop;
    const CLI::Option* chosen = nullptr;
    for (const auto& [option, commandMode] : commands) {
        // An option converts to true when it was given on the command line, whatever its value.
        if (!*option) continue;
        if (chosen)
            return Refuse(chosen->get_name() + " and " + option->get_name() +
                          " do not go together; choose one");
        // Kept so that a second save command can be reported together with the first, in the order
        // of the list and not of the command line.
        chosen = option;
        mode = commandMode;
    }
    return std::nullopt;
}

std::optional<int> CheckFlagsFitMode(const std::vector<Flag>& flags, RunMode mode) {
    for (const Flag& flag : flags) {
        // Flags that were not given are skipped, so defaults cannot cause a refusal. The first
        // misfit in order of registration is the one reported.
        if (!*flag.option || (flag.modes & Bit(mode))) continue;
        if (mode == RunMode::Desktop)  // the save commands choose their own mode
            return Refuse(flag.option->get_name() + " needs --headless");
        return Refuse(flag.option->get_name() + " means nothing with " + ModeFlag(mode) + " (" +
                      ModeReason(mode) + "); leave it out");
    }
    return std::nullopt;
}

}  // namespace

// Works in stages: register the flags, parse, settle the mode, refuse flags that do not fit it,
// then check values and combinations. Later stages rely on earlier ones, and `out` may be partly
// filled when a status is returned, so it should be used only after nullopt.
std::optional<int> ParseCommandLine(int argc, const char* const* argv, CommandLine& out) {
    CLI::App app{"Zarvok: an idle merge game of axes."};
    app.set_version_flag("--version", std::string("zarvok ") + ZARVOK_VERSION);
    // These are bound as text and converted after parsing, so that a bad value gets the messages
    // of this file and is judged only once its flag is known to fit the mode.
    std::string startTime, seconds, frames, exportFile, importFile, language;
    std::uint64_t seed = 0;
    bool headless = false, printSave = false;
    std::vector<Flag> flags;
    // Records the option with its modes and hands it back, so a registration can be wrapped in
    // this call and still be kept in a variable. An option added without it would escape the mode
    // check.
    const auto flag = [&flags](CLI::Option* option, Modes modes) {
        flags.push_back({option, modes});
        return option;
    };
    // Accepted in every mode, because the save commands also need to know which folder holds the
    // save.
    flag(app.add_option("--data-dir", out.dataDir,
                        "Folder of the saved game (default: the per-user data folder)"),
         kAnyMode);
    flag(app.add_flag("--headless", headless,
                      "Run without a window on a virtual clock, as fast as possible"),
         Bit(RunMode::Headless));
    auto* secondsOption =
        flag(app.add_option("--seconds", seconds,
                            "Game seconds to run, then quit as a player would (which saves)"),
             kGame);
    auto* start = flag(
        app.add_option(
            "--start-time", startTime,
            "Wall clock at launch, local time, e.g. 2026-03-05T10:00:00; it runs on from there"),
        kGame);
    auto* seedOption = flag(
        app.add_option("--seed", seed, "Seed of the random numbers, for repeatable runs"), kGame);
    auto* languageOption =
        flag(app.add_option("--language", language,
                            "The device's language, by its English name (e.g. Arabic); the window "
                            "plays in it and stores it as the player's choice"),
             kGame);
    // The braces give the value a bare --autoplay stores, "simple". A name after = replaces it and
    // must be one of AutoplayStrategyNames().
    flag(app.add_flag("--autoplay{simple}", out.autoplay,
                      "With --headless: a player plays through buttons and drags; "
                      "--autoplay=player plays as an attentive player would")
             ->check(CLI::IsMember(AutoplayStrategyNames())),
         Bit(RunMode::Headless));
    auto* scriptOption = flag(
        app.add_option("--script", out.script,
                       "With --headless: play the steps of this file (see docs/scripts.md); exit 0 "
                       "when every one held, else 1"),
        Bit(RunMode::Headless));
    flag(app.add_option("--record", out.record,
                        "In the window: write the player's inputs to this file as a script that "
                        "--headless --script replays to the same save"),
         Bit(RunMode::Desktop));
    auto* printOption =
        flag(app.add_flag("--print-save", printSave,
                          "Print every stored key and value as one JSON object and exit"),
             Bit(RunMode::PrintSave));
    auto* exportOption =
        flag(app.add_option("--export-save", exportFile,
                            "Write the save to FILE as JSON (as --print-save prints it) and exit"),
             Bit(RunMode::ExportSave));
    auto* importOption = flag(app.add_option("--import-save", importFile,
                                             "Replace the save with the JSON FILE of --export-save "
                                             "(the old one is backed up) and exit"),
                              Bit(RunMode::ImportSave));
    flag(app.add_option("--window", out.window, "Window size, e.g. 720x1280 (default 540x960)"),
         Bit(RunMode::Desktop));
    flag(app.add_flag("--fullscreen", out.fullscreen,
                      "Start in full screen (F11 or Alt+Enter switches)"),
         Bit(RunMode::Desktop));
    flag(app.add_option("--screenshot", out.screenshot,
                        "With --seconds or --frames: write the last frame to this PNG"),
         Bit(RunMode::Desktop));
    // Without allow_extra_args(false) a list option would go on taking the words after its first
    // value. With it, each --press takes exactly one operation and must be repeated for the next.
    flag(app.add_option("--press", out.presses,
                        "Press the button whose tap is OPERATION (Class.Operation) as soon as it "
                        "is shown; repeat for more, pressed in this order")
             ->allow_extra_args(false),
         Bit(RunMode::Desktop));
    flag(app.add_flag("--verbose", out.verbose,
                      "Also print the developer's log lines (layout, language, pools)"),
         kGame);
    auto* framesOption =
        flag(app.add_option("--frames", frames,
                            "Frames to run, then quit as a player would (which saves)"),
             Bit(RunMode::Desktop));
    // argc may be 0 and argv[0] null, and then the program name keeps its initial value.
    if (argc > 0 && argv[0] != nullptr) out.program = argv[0];
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help and --version also arrive here as exceptions. exit() prints the fitting text and
        // returns the status, which is 0 for those two and nonzero for real errors.
        return app.exit(e);
    }
    // The mode must be settled before any value is looked at. With --headless --frames 0 the user
    // is told that --frames does not belong there, not that 0 is out of range.
    if (auto refused = ChooseMode(headless,
                                  {{printOption, RunMode::PrintSave},
                                   {exportOption, RunMode::ExportSave},
                                   {importOption, RunMode::ImportSave}},
                                  out.mode))
        return refused;
    if (auto refused = CheckFlagsFitMode(flags, out.mode)) return refused;
    if (out.mode == RunMode::ExportSave) out.saveFile = exportFile;
    if (out.mode == RunMode::ImportSave) out.saveFile = importFile;
    if (*secondsOption)
        if (auto refused = CheckSeconds(seconds, out.seconds)) return refused;
    if (*framesOption)
        if (auto refused = CheckFrames(frames, out.frames)) return refused;
    if (*start) {
        out.startTime = engine::ParseIsoLocalTime(startTime);
        if (!out.startTime)
            return Refuse("--start-time: expected a local time like 2026-03-05T10:00:00, got \"" +
                          startTime + "\"");
    }
    // Copied only when given, so a run without --seed stays distinct from one that asks for seed 0
    // as far as this function is concerned.
    if (*seedOption) out.seed = seed;
    if (*languageOption) {
        const auto chosen = Plus::LanguageFromName(language, true);
        if (!chosen)
            return Refuse(
                "--language: expected a language of the game by its English name, e.g. "
                "Arabic or ChineseTW, got \"" +
                language + "\"");
        // Stores the name from the game's own language table, not the text that was typed.
        out.language = std::string(Plus::Locale(*chosen).name);
    }
    // --frames needs no mention here: --script has already forced the headless mode, where
    // --frames is refused. When both --autoplay and --seconds are given, only --autoplay is named.
    if (*scriptOption && (!out.autoplay.empty() || *secondsOption))
        return Refuse(std::string(!out.autoplay.empty() ? "--autoplay" : "--seconds") +
                      " means nothing with --script (the script makes the moves and runs the "
                      "time); leave it out");
    // CheckSeconds and CheckFrames refuse 0 and below, so such a value here means the flag was not
    // given.
    if (!out.screenshot.empty() && out.seconds <= 0 && out.frames <= 0)
        return Refuse(
            "--screenshot needs --seconds or --frames: the frame to write is the last one");
    // Giving the option is enough to choose its mode, even with an empty argument such as
    // --export-save "", so the name itself is checked here.
    if ((out.mode == RunMode::ExportSave || out.mode == RunMode::ImportSave) &&
        out.saveFile.empty())
        return Refuse(std::string(ModeFlag(out.mode)) + " needs a file name");
    return std::nullopt;
}

}  // namespace Quillmoor::Zarvok
