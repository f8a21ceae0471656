#pragma once
#include <string>

namespace engine { class Preferences; }

namespace Quillmoor::Zarvok {

// Every stored key and value as one JSON object (ints as numbers, strings as strings), sorted by key.
std::string DumpSaveAsJson(const engine::Preferences& prefs);

}  // namespace Quillmoor::Zarvok
