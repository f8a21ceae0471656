/*
 * Loads a whole script, parses it and plays it only if parsing gave no errors. One verb table
 * serves both parser and runner, and the session takes over the launch.
 */
#include "app/script/ScriptFile.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "app/script/ScriptParser.h"
#include "app/script/ScriptRunner.h"
#include "app/script/ScriptVerbs.h"

namespace Quillmoor::Zarvok {

int RunScriptFile(const std::string& path, ScriptLaunch launch) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // An empty file sets the fail bit on text, not on in, so it passes the check below and plays
    // as zero steps.
    if (in) text << in.rdbuf();
    if (!in || in.bad()) {
        std::cerr << path << ": cannot read the script\n";
        return 2;
    }
    const ScriptVerbs& verbs = StandardScriptVerbs();
    const ParsedScript script = ParseScript(text.str(), path, verbs);
    for (const std::string& error : script.errors) std::cerr << error << "\n";
    if (!script.errors.empty()) return 2;

    ScriptSession session(std::move(launch));
    const std::vector<std::string> failures = RunScript(script, path, session, verbs);
    for (const std::string& failure : failures) std::cerr << failure << "\n";
    if (!failures.empty()) return 1;
    std::cout << path << ": all " << script.steps.size() << " steps held\n";
    return 0;
}

}  // namespace Quillmoor::Zarvok
