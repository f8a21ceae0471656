#pragma once
// Reads a script's text into steps, checking every line against the verb table: unknown verbs,
// malformed or missing arguments, extra words, header lines after the first step, and steps that
// need a running game after a quit (or a quit before a start) are reported as
// "FILE:LINE: expected …, got …", one line per fault. Pure: no game, no files.
#include <string>
#include <string_view>
#include <vector>

#include "app/script/ScriptStep.h"

namespace Quillmoor::Zarvok {

class ScriptVerbs;

struct ParsedScript {
    std::vector<ScriptStep> steps;
    std::vector<std::string> errors;  // empty when the whole script is sound
};

ParsedScript ParseScript(std::string_view text, std::string_view file, const ScriptVerbs& verbs);

}  // namespace Quillmoor::Zarvok
