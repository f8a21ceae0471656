#pragma once
#include <memory>

#include "app/CommandLine.h"
#include "app/script/ScriptSession.h"

namespace Quillmoor::Zarvok {

struct EconomyTables;

// --headless: the game on a virtual clock with the real store, as fast as the CPU allows. A
// script's screenshot steps draw through `takePicture` (none: they fail). The scene takes `tables`
// where the economy tables were read already.
int RunHeadless(const CommandLine& commandLine, ScenePicture takePicture = {},
                std::shared_ptr<const EconomyTables> tables = {});
// --print-save: the stored keys and values as JSON.
int PrintSave(const CommandLine& commandLine);
// --export-save FILE: the same JSON written to FILE.
int ExportSave(const CommandLine& commandLine);
// --import-save FILE: the save replaced by FILE's, after checks (SaveImport.h).
int ImportSave(const CommandLine& commandLine);

}  // namespace Quillmoor::Zarvok
