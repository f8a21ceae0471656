/*
 * Reads typed values from the preference store and replaces those that do not fit, logging each
 * replacement. Int and String first check that the key does not hold the other kind. IntInRange
 * builds on Int, Double on String and NonNegativeDouble on Double, so each layer adds one check to
 * a value the layer below has already settled.
 */
#include "state/SaveReader.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/Preferences.h"
#include "state/NumberText.h"

namespace Quillmoor::Zarvok {

// The store answers a read of the wrong kind with the default it is given: two different
// defaults that both come back tell a key of the other kind from a stored value.
bool SaveReader::HoldsOtherKind(std::string_view key, bool asInt) const {
    // An absent key also answers with both defaults, so it must be ruled out before the two reads
    // mean anything.
    if (!prefs_.HasKey(key)) return false;
    // A stored 0 answers 0 twice and a stored 1 answers 1 twice, so each fails one of the two
    // tests.
    if (asInt) return prefs_.GetInt(key, 0) == 0 && prefs_.GetInt(key, 1) == 1;
    return prefs_.GetString(key, "0") == "0" && prefs_.GetString(key, "1") == "1";
}

void SaveReader::ReportOtherKind(std::string_view key, std::string_view defaultText) const {
    // The entries are searched because a typed read of this key would give back only the default,
    // not the value to report.
    std::string stored;
    for (const auto& entry : prefs_.AllEntries()) {
        if (entry.key == key)
            stored = entry.isInt ? FormatNumber(entry.intValue) : "\"" + entry.stringValue + "\"";
    }
    log_.Error(std::string(key) + " holds " + stored +
               ", a value of the wrong kind; using the default " + std::string(defaultText));
}

std::int32_t SaveReader::Int(std::string_view key, std::int32_t defaultValue) const {
    if (!HoldsOtherKind(key, true)) return prefs_.GetInt(key, defaultValue);
    ReportOtherKind(key, FormatNumber(defaultValue));
    return defaultValue;
}

std::int32_t SaveReader::IntInRange(std::string_view key, std::int32_t defaultValue,
                                    std::int32_t min, std::int32_t max) const {
    const std::int32_t stored = Int(key, defaultValue);
    // In a range of 1..5 a stored 9 loads as 5 and a stored 0 as 1. min must not exceed max, which
    // std::clamp requires. A default outside the range is moved and logged too.
    const std::int32_t loaded = std::clamp(stored, min, max);
    if (loaded != stored)
        log_.Error(std::string(key) + " " + FormatNumber(stored) + " is outside " +
                   FormatNumber(min) + ".." + FormatNumber(max) + "; loaded as " +
                   FormatNumber(loaded));
    return loaded;
}

std::string SaveReader::String(std::string_view key, std::string_view defaultValue) const {
    if (!HoldsOtherKind(key, false)) return prefs_.GetString(key, defaultValue);
    ReportOtherKind(key, "\"" + std::string(defaultValue) + "\"");
    return std::string(defaultValue);
}

double SaveReader::Double(std::string_view key, std::string_view defaultText) const {
    const std::string text = String(key, defaultText);
    if (auto value = ParseDouble(text)) return *value;
    log_.Error(std::string(key) + " does not hold a finite number (\"" + text +
               "\"); using the default " + std::string(defaultText));
    // The 0 applies only when defaultText is itself not a finite number.
    return ParseDouble(defaultText).value_or(0);
}

double SaveReader::NonNegativeDouble(std::string_view key, std::string_view defaultText) const {
    const double value = Double(key, defaultText);
    // NaN cannot arrive here, since ParseDouble refuses it, so a failed test means a negative
    // value.
    if (value >= 0) return value;
    log_.Error(std::string(key) + " " + FormatNumber(value) + " is below 0; loaded as 0");
    return 0;
}

}  // namespace Quillmoor::Zarvok
