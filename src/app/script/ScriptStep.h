#pragma once
// One step of a scripted session as the parser hands it to the runner: its verb ("press",
// "expect save", …), its arguments as written (numbers already read), and its line for reports.
#include <string>
#include <vector>

namespace Quillmoor::Zarvok {

struct ScriptArg {
    std::string text;   // as written; a quoted rest of line without its quotes
    double number = 0;  // the value of a numeric argument
    bool given = true;  // false for an optional argument left out (number holds its default)
};

struct ScriptStep {
    std::string verb;
    std::vector<ScriptArg> args;
    int line = 0;
};

}  // namespace Quillmoor::Zarvok
