#pragma once
// The table of step verbs a script may use. Each verb declares the shape of its arguments (the
// parser checks them, so a runner never meets a malformed step), when it may appear, and what it
// does to the game. A feature adds its own verbs from its own file through Add(); the standard
// table is made by StandardScriptVerbs().
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/script/ScriptStep.h"

namespace Quillmoor::Zarvok {

class ScriptSession;

enum class ArgKind {
    Seconds,          // a number >= 0
    OptionalSeconds,  // the same, may be left out (then the verb's default applies)
    OptionalDelay,    // "+S", may be left out (then 0)
    Count,            // a whole number >= 1
    Coordinate,       // any number (screen pixels)
    Seed,             // a whole number >= 0
    Time,             // a local time like 2026-03-05T10:00:00
    Word,             // any word
    Member,           // CLASS.NAME
    Target,           // mat:N (0-based) or an object name
    Rest,             // the rest of the line, "…" quoted to keep spaces or to be empty
};

// Where a verb may stand: among the header lines before the first step, while the game runs, once
// it has quit, or either of the last two.
enum class VerbPlace { Header, Running, Quit, Anywhere };
// What a verb leaves behind for the steps after it.
enum class VerbEffect { None, Quits, Starts };

// What a step found. A step that did not hold reports what it expected and what it got; a
// stopping failure ends the script, since the steps after it would act on another game than
// written.
struct StepResult {
    bool held = true;
    bool stops = false;
    std::string expected, got;

    static StepResult Held() { return {}; }
    static StepResult Failed(std::string expected, std::string got) {
        return {false, false, std::move(expected), std::move(got)};
    }
    static StepResult Stopped(std::string expected, std::string got) {
        return {false, true, std::move(expected), std::move(got)};
    }
};

struct ScriptVerb {
    std::vector<ArgKind> args;
    VerbPlace place = VerbPlace::Running;
    VerbEffect effect = VerbEffect::None;
    double defaultSeconds = 0;  // the value of a left-out OptionalSeconds
    std::function<StepResult(ScriptSession&, const ScriptStep&)> run;
};

class ScriptVerbs {
public:
    // A verb of one or two words ("press", "expect text"); a later Add of the same name replaces.
    void Add(std::string name, ScriptVerb verb);
    const ScriptVerb* Find(std::string_view name) const;

private:
    std::map<std::string, ScriptVerb, std::less<>> verbs_;
};

// The verbs of the game's own files, each group added from the file that runs it.
void AddSessionVerbs(ScriptVerbs& verbs);
void AddInputVerbs(ScriptVerbs& verbs);
void AddExpectVerbs(ScriptVerbs& verbs);
void AddWindowVerbs(ScriptVerbs& verbs);
void AddAdvertVerbs(ScriptVerbs& verbs);
void AddAudioVerbs(ScriptVerbs& verbs);
const ScriptVerbs& StandardScriptVerbs();

}  // namespace Quillmoor::Zarvok
