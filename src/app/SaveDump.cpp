// Kept apart: the JSON library is heavy to compile.
#include "app/SaveDump.h"

#include <nlohmann/json.hpp>

#include "platform/Preferences.h"

namespace Quillmoor::Zarvok {

std::string DumpSaveAsJson(const engine::Preferences& prefs) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& entry : prefs.AllEntries()) {
        if (entry.isInt) out[entry.key] = entry.intValue;
        else out[entry.key] = entry.stringValue;
    }
    return out.dump(2);
}

}  // namespace Quillmoor::Zarvok
