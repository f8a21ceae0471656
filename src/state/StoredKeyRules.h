#pragma once
// Every stored key the game reads, with its kind of value, its default and the values it may
// hold, stated once. At start-up, before anything reads them, RepairStoredKeys brings each stored
// value that breaks its rule back to a valid one, in the store itself, with one error line per
// key: the game plays from the repaired value and the next save writes it, so a damaged value
// never lingers in the file (nor in an export) to be repaired again at every start.
//
// Ranges that depend on the economy tables (the highest level) are not repairs but refusals; see
// SaveTableFit.h.
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>

namespace engine {
class Log;
class Preferences;
}  // namespace engine

namespace Quillmoor::Zarvok {

struct StoredKeyRule {
    enum class Kind { kInt, kNumberText, kText };
    std::string_view key;
    Kind kind = Kind::kInt;
    int indexed = 0;  // > 0: the rule is that of key + "0" … key + (indexed - 1)
    std::int32_t intDefault = 0;
    std::int32_t min = 0;
    std::int32_t max = std::numeric_limits<std::int32_t>::max();
    std::string_view textDefault;                                 // of a number text or a text
    double minNumber = -std::numeric_limits<double>::infinity();  // of a number text
    bool (*validText)(std::string_view) = nullptr;                // of a text; null: any text
    std::string_view validTextIs;  // what a valid text is, for the log ("a month_day date")
    // A bad value is deleted rather than replaced: the key's absence has a meaning of its own
    // (a gift record a save from before it lacks, a consent not yet asked, an id not yet made).
    bool forgetWhenBad = false;
};

std::span<const StoredKeyRule> StoredKeyRules();
// The rule of `key` (an indexed key with its index); a key the table lacks is a programming error
// and gets a rule of any int.
const StoredKeyRule& RuleOf(std::string_view key);

// Repairs every stored key of the table that breaks its rule; keys not stored stay absent.
void RepairStoredKeys(engine::Preferences& prefs, engine::Log& log);

// A key's value, or its default when it is not stored (after RepairStoredKeys every stored
// value keeps its rule).
std::int32_t StoredInt(const engine::Preferences& prefs, std::string_view key);
std::string StoredText(const engine::Preferences& prefs, std::string_view key);
double StoredNumber(const engine::Preferences& prefs, std::string_view key);

// Adds `by` to an int key's value, staying within its range (a counter at its maximum stays
// there instead of wrapping to a negative value).
void CreditStoredInt(engine::Preferences& prefs, std::string_view key, std::int64_t by);

}  // namespace Quillmoor::Zarvok
