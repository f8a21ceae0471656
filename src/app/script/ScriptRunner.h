#pragma once
// Plays a parsed script on a session, step by step: the game starts before the first step that is
// not a header line and quits as a player would after the last. Every step that did not hold is
// reported as "FILE:LINE: expected …, got …"; a failed expectation lets the script go on, a failed
// action (a press with no button, a drag that was refused, a wait for a window that timed out)
// ends it there.
#include <string>
#include <string_view>
#include <vector>

namespace Quillmoor::Zarvok {

struct ParsedScript;
class ScriptSession;
class ScriptVerbs;

std::vector<std::string> RunScript(const ParsedScript& script, std::string_view file,
                                   ScriptSession& session, const ScriptVerbs& verbs);

}  // namespace Quillmoor::Zarvok
