#pragma once
// Typed reads of the save with the defaults of the key table. A stored value that cannot be what
// its key holds (a number text that is not a number, an int outside its range) gives the default
// or the nearest valid value, with one error line naming the key, so bad data never stops the
// game from starting.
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

private:
    const engine::Preferences& prefs_;
    engine::Log& log_;
};

}  // namespace Quillmoor::Zarvok
