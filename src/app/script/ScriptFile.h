#pragma once
// --headless --script FILE: reads, checks and plays a script file on the given launch. Returns the
// process exit code: 0 when every step held, 1 when one did not (each printed as
// "FILE:LINE: expected …, got …" on stderr), 2 when the file cannot be read or is malformed
// (nothing was played).
#include <string>

#include "app/script/ScriptSession.h"

namespace Quillmoor::Zarvok {

int RunScriptFile(const std::string& path, ScriptLaunch launch);

}  // namespace Quillmoor::Zarvok
