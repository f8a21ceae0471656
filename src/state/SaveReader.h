#pragma once
// Typed reads of the save with the defaults of the key table. A stored value that cannot be what
// its key holds (a value of the other kind, a number text that is not a finite number, a number
// outside its range) gives the default or the nearest valid value, with one error line naming the
// key; every other key loads as stored, so bad data never stops the game from starting.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Log;
class Preferences;
}  // namespace engine

namespace Quillmoor::Zarvok {

class SaveReader {
public:
    SaveReader(const engine::Preferences& prefs, engine::Log& log) : prefs_(prefs), log_(log) {}

    std::int32_t Int(std::string_view key, std::int32_t defaultValue) const;
    // Values outside [min, max] are moved to the nearer end of the range.
    std::int32_t IntInRange(std::string_view key, std::int32_t defaultValue, std::int32_t min,
                            std::int32_t max) const;
    std::string String(std::string_view key, std::string_view defaultValue = {}) const;
    // A double kept as number text; `defaultText` is itself a number text ("5000").
    double Double(std::string_view key, std::string_view defaultText) const;
    // As Double; a negative value loads as 0.
    double NonNegativeDouble(std::string_view key, std::string_view defaultText) const;

private:
    // The key is stored, but as the other kind of value (an int where text belongs or the reverse).
    bool HoldsOtherKind(std::string_view key, bool asInt) const;
    void ReportOtherKind(std::string_view key, std::string_view defaultText) const;

    const engine::Preferences& prefs_;
    engine::Log& log_;
};

}  // namespace Quillmoor::Zarvok
