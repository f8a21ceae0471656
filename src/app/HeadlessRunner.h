#pragma once
#include "app/CommandLine.h"

namespace Quillmoor::Zarvok {

// --headless: the game on a virtual clock with the real store, as fast as the CPU allows.
int RunHeadless(const CommandLine& commandLine);
// --print-save: the stored keys and values as JSON.
int PrintSave(const CommandLine& commandLine);

}  // namespace Quillmoor::Zarvok
