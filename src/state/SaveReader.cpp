#include "state/SaveReader.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/Preferences.h"
#include "state/NumberText.h"

namespace Quillmoor::Zarvok {

std::int32_t SaveReader::Int(std::string_view key, std::int32_t defaultValue) const {
    return prefs_.GetInt(key, defaultValue);
}

std::int32_t SaveReader::IntInRange(std::string_view key, std::int32_t defaultValue, std::int32_t min,
                                    std::int32_t max) const {
    const std::int32_t stored = Int(key, defaultValue);
    const std::int32_t loaded = std::clamp(stored, min, max);
    if (loaded != stored)
        log_.Error(std::string(key) + " " + FormatNumber(stored) + " is outside " + FormatNumber(min) +
                   ".." + FormatNumber(max) + "; loaded as " + FormatNumber(loaded));
    return loaded;
}

std::string SaveReader::String(std::string_view key, std::string_view defaultValue) const {
    return prefs_.GetString(key, defaultValue);
}

double SaveReader::Double(std::string_view key, std::string_view defaultText) const {
    const std::string text = String(key, defaultText);
    if (auto value = ParseDouble(text)) return *value;
    log_.Error(std::string(key) + " does not hold a number (\"" + text + "\"); using the default " +
               std::string(defaultText));
    return ParseDouble(defaultText).value_or(0);
}

}  // namespace Quillmoor::Zarvok
