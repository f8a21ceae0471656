/*
 * Plays the steps in order on one session and collects a report line for each that did not hold.
 * The start is put off until a step needs it, so header steps can still change the launch options.
 */
#include "app/script/ScriptRunner.h"

#include "app/script/ScriptParser.h"
#include "app/script/ScriptSession.h"
#include "app/script/ScriptVerbs.h"

namespace Quillmoor::Zarvok {

std::vector<std::string> RunScript(const ParsedScript& script, std::string_view file,
                                   ScriptSession& session, const ScriptVerbs& verbs) {
    std::vector<std::string> failures;
    for (const ScriptStep& step : script.steps) {
        const ScriptVerb* verb = verbs.Find(step.verb);
        if (!verb) continue;  // the parser checked every verb against this table
        if (verb->place != VerbPlace::Header && !session.started()) session.Start();
        const StepResult result = verb->run(session, step);
        if (result.held) continue;
        failures.push_back(std::string(file) + ":" + std::to_string(step.line) + ": expected " +
                           result.expected + ", got " + result.got);
        if (result.stops) break;
    }
    // A script with nothing but header lines still launches the game once.
    if (!session.started()) session.Start();
    session.Quit();
    return failures;
}

}  // namespace Quillmoor::Zarvok
