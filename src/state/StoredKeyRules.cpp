/*
 * Keeps one table of rules for stored keys and uses it both to repair the store and to read from
 * it. Repair expands each rule to its keys, and a stored value of the wrong kind or outside its
 * rule is logged, then clamped, replaced by the default or deleted. Later reads look up the same
 * table for a key's default, and a credit takes its range from there. The readers do not check
 * ranges themselves, so the repair has to run first.
 */
#include "state/StoredKeyRules.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/WallClock.h"
#include "state/NumberText.h"

namespace Quillmoor::Zarvok {

namespace {

using Kind = StoredKeyRule::Kind;
constexpr int kMissionKinds = 7;

bool NotEmpty(std::string_view text) { return !text.empty(); }

// "M_D" as the daily reward writes it: a month and a day of it, without leading zeros.
bool MonthDay(std::string_view text) {
    const std::size_t cut = text.find('_');
    if (cut == std::string_view::npos) return text.empty();
    const auto month = ParseInt32(text.substr(0, cut));
    const auto day = ParseInt32(text.substr(cut + 1));
    // Both parts must have parsed before their first characters are read, so the order of these
    // tests matters. "3_5" passes, "03_5" fails on the leading zero and "13_1" on the month; the
    // day is held to 1..31 whatever the month.
    return month && day && *month >= 1 && *month <= 12 && *day >= 1 && *day <= 31 &&
           text[0] != '0' && text[cut + 1] != '0';
}

// The day key of the ruby speed-up price: month then day, 2 to 4 digits ("35", "1225").
bool DayKey(std::string_view text) {
    return text.empty() ||
           (text.size() >= 2 && text.size() <= 4 && text[0] != '0' &&
            std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }));
}

bool IsoDayOrNone(std::string_view text) { return text.empty() || engine::IsIsoDay(text); }

// The limit counts bytes, not characters. The cast keeps bytes from 0x80 up, as in UTF-8 names,
// from turning negative where char is signed and being taken for control characters.
bool LanguageName(std::string_view text) {
    constexpr std::size_t kLongestName = 40;
    return !text.empty() && text.size() <= kLongestName &&
           std::none_of(text.begin(), text.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

// Lowercase only: an uppercase digit fails, and so does an empty text, which is not written as a
// default because the rule forgets bad values.
bool DeviceId(std::string_view text) {
    constexpr std::size_t kIdLength = 32;
    return text.size() == kIdLength && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

constexpr StoredKeyRule Int(std::string_view key, std::int32_t fallback, std::int32_t min,
                            std::int32_t max = std::numeric_limits<std::int32_t>::max()) {
    StoredKeyRule rule;
    rule.key = key;
    rule.intDefault = fallback;
    rule.min = min;
    rule.max = max;
    return rule;
}

constexpr StoredKeyRule Indexed(StoredKeyRule rule, int count) {
    rule.indexed = count;
    return rule;
}

constexpr StoredKeyRule Forgotten(StoredKeyRule rule) {
    rule.forgetWhenBad = true;
    return rule;
}

constexpr StoredKeyRule Number(std::string_view key, std::string_view fallback,
                               double min = -std::numeric_limits<double>::infinity()) {
    StoredKeyRule rule;
    rule.key = key;
    rule.kind = Kind::kNumberText;
    rule.textDefault = fallback;
    rule.minNumber = min;
    return rule;
}

constexpr StoredKeyRule Text(std::string_view key, std::string_view fallback,
                             bool (*valid)(std::string_view) = nullptr,
                             std::string_view validIs = {}) {
    StoredKeyRule rule;
    rule.key = key;
    rule.kind = Kind::kText;
    rule.textDefault = fallback;
    rule.validText = valid;
    rule.validTextIs = validIs;
    return rule;
}

constexpr std::int32_t kGuideFinished = 5;
constexpr std::int32_t kFirstMatCount = 4;  // mats are never taken away, so never fewer
constexpr std::int32_t kMaxMatCount = 64;   // far beyond any board the layout is made for
constexpr std::int32_t kBuffLevels = 6;

// A default that replaces a bad value is not checked again, so it has to keep its own rule, as
// "0,0,0,0" does. The empty defaults of userlanguage and deviceId would not pass, and those rules
// delete the key instead.
const std::array kRules = {
    // The data store's own keys.
    Int("guide", 0, 0, kGuideFinished),
    Int("matCount", kFirstMatCount, kFirstMatCount, kMaxMatCount),
    Int("rubies", 0, 0),
    Number("coins", "5000", 0),
    Number("total_coins", "0", 0),
    Text("axesString", "0,0,0,0", NotEmpty, "a list of mats"),
    Text("axeBoxString", "0,0,0,0", NotEmpty, "a list of mats"),
    Text("coinsPriceString", ""),
    Text("rubiesPriceString", ""),
    Text("extraBoxExpString", ""),
    Int("lastUnlock", 1, 1),
    Int("shopBuffLv", 1, 1, kBuffLevels),
    Int("playerLevel", 1, 1),
    Int("levelExp", 0, 0),
    Int("levelTargetExp", 10, 1),
    Number("speedUpSec", "0", 0),
    Number("leavingTime", "0"),
    Int("expLevel", 0, 0),
    Int("expHave", 0, 0),
    Int("bounsCount", 0, 0),
    Text("lastDay", "", DayKey, "a day key of month and day"),
    Int("rubiesSpeedCount", 0, 0),
    Text("dailyRewardTime", "", MonthDay, "a month_day date"),
    // An unreadable year of the last claim is forgotten: the claim counts as this year's.
    Text("dailyRewardDate", "", IsoDayOrNone, "a day like 2026-03-05"),
    Int("dailyRewardCount", 0, 0),
    // Kept by the screens and services.
    Forgotten(Int("levelGiftClaimed", 1, 1)),
    Indexed(Int("missionNum", 0, 0), kMissionKinds),
    Indexed(Int("missionLv", 0, 0), kMissionKinds),
    Indexed(Int("missionRLv", 0, 0), kMissionKinds),
    Int("BounsAutoShow", 0, 0),
    Forgotten(Int("consentAnswer", 0, 0, 1)),
    Int("AutoShowRate", 0, 0, 1),
    Int("firstLoad", 0, 0, 1),
    Int("Sound", 1, 0, 1),
    Int("Music", 1, 0, 1),
    Int("Notice", 1, 0, 1),
    Forgotten(Text("userlanguage", "", LanguageName, "a language name")),
    Forgotten(Text("deviceId", "", DeviceId, "an id of 32 hex digits")),
};

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The keys a rule covers: the key, or each of its indexed keys.
template <class Visit>
void ForEachKey(const StoredKeyRule& rule, Visit visit) {
    if (rule.indexed == 0) {
        visit(std::string(rule.key));
        return;
    }
    // With a count of 7, "missionNum" gives missionNum0 to missionNum6; the bare key is not
    // visited.
    for (int i = 0; i < rule.indexed; ++i) visit(std::string(rule.key) + std::to_string(i));
}

// The store answers a read of the wrong kind with the default it is given: two different
// defaults that both come back tell a key of the other kind from a stored value.
bool StoredAsInt(const engine::Preferences& prefs, const std::string& key) {
    // A stored 0 reads as 0 and 0, a stored 1 as 1 and 1, but a text reads as 0 and then 1. An
    // absent key would read like a text, so the caller checks HasKey first.
    return !(prefs.GetInt(key, 0) == 0 && prefs.GetInt(key, 1) == 1);
}

std::string DefaultText(const StoredKeyRule& rule) {
    return rule.kind == Kind::kInt ? FormatNumber(rule.intDefault) : Quoted(rule.textDefault);
}

// Checks one key per call: presence, then kind, then value, stopping at the first failure so that
// a key gets at most one error line. It holds references, so the store and the log must outlive
// it.
class Repair {
public:
    Repair(engine::Preferences& prefs, engine::Log& log) : prefs_(prefs), log_(log) {}

    void Key(const StoredKeyRule& rule, const std::string& key) {
        if (!prefs_.HasKey(key)) return;
        const bool asInt = StoredAsInt(prefs_, key);
        // Number texts are stored as strings, so an int under "coins" is of the wrong kind too: a
        // stored 5 is logged as such and replaced by "5000".
        if (asInt != (rule.kind == Kind::kInt)) {
            const std::string stored =
                asInt ? FormatNumber(prefs_.GetInt(key)) : Quoted(prefs_.GetString(key));
            Default(rule, key, stored + ", a value of the wrong kind", " holds ");
            return;
        }
        if (rule.kind == Kind::kInt) return IntKey(rule, key);
        const std::string text = prefs_.GetString(key);
        if (rule.kind == Kind::kNumberText) return NumberKey(rule, key, text);
        if (rule.validText && !rule.validText(text))
            Default(rule, key, Quoted(text) + " is not " + std::string(rule.validTextIs));
    }

private:
    void IntKey(const StoredKeyRule& rule, const std::string& key) {
        const std::int32_t stored = prefs_.GetInt(key);
        // A guide of 9 loads as 5 and a matCount of 2 as 4.
        const std::int32_t loaded = std::clamp(stored, rule.min, rule.max);
        if (loaded == stored) return;
        const std::string found = FormatNumber(stored) + " is outside " + FormatNumber(rule.min) +
                                  ".." + FormatNumber(rule.max);
        // Clamping would turn a consentAnswer of 7 into 1, which reads like a value really stored,
        // so such a key is deleted instead.
        if (rule.forgetWhenBad) return Forget(key, found);
        log_.Error(key + " " + found + "; loaded as " + FormatNumber(loaded));
        prefs_.SetInt(key, loaded);
    }

    void NumberKey(const StoredKeyRule& rule, const std::string& key, const std::string& text) {
        const auto value = ParseDouble(text);
        if (!value) {
            log_.Error(key + " does not hold a finite number (" + Quoted(text) +
                       "); using the default " + std::string(rule.textDefault));
            prefs_.SetString(key, rule.textDefault);
        } else if (*value < rule.minNumber) {
            // The minimum is written back as text, since an int here would fail the kind check at
            // the next start.
            const std::string min = FormatNumber(rule.minNumber);
            log_.Error(key + " " + FormatNumber(*value) + " is below " + min + "; loaded as " +
                       min);
            prefs_.SetString(key, min);
        }
    }

    // `found` follows the key in the line, after `joint`.
    void Default(const StoredKeyRule& rule, const std::string& key, const std::string& found,
                 const char* joint = " ") {
        if (rule.forgetWhenBad) return Forget(key, found, joint);
        log_.Error(key + joint + found + "; using the default " + DefaultText(rule));
        if (rule.kind == Kind::kInt)
            prefs_.SetInt(key, rule.intDefault);
        else
            prefs_.SetString(key, rule.textDefault);
    }

    void Forget(const std::string& key, const std::string& found, const char* joint = " ") {
        log_.Error(key + joint + found + "; forgotten, as if it had never been stored");
        prefs_.DeleteKey(key);
    }

    engine::Preferences& prefs_;
    engine::Log& log_;
};

}  // namespace

std::span<const StoredKeyRule> StoredKeyRules() { return kRules; }

const StoredKeyRule& RuleOf(std::string_view key) {
    for (const StoredKeyRule& rule : kRules) {
        // An indexed rule matches by prefix and then by the rest of the key: "missionNum3" leaves
        // 3, within 0..6, while "missionNum7" matches nothing and ends at the fallback below.
        if (rule.indexed == 0 ? key == rule.key : key.starts_with(rule.key)) {
            if (rule.indexed == 0) return rule;
            const auto index = ParseInt32(key.substr(rule.key.size()));
            if (index && *index >= 0 && *index < rule.indexed) return rule;
        }
    }
    // Static, because the function returns a reference to it. It spans the whole int range, so a
    // credit to an unlisted key is held only by the limits of the type.
    static constexpr StoredKeyRule kAnyInt = Int("", 0, std::numeric_limits<std::int32_t>::min());
    return kAnyInt;
}

void RepairStoredKeys(engine::Preferences& prefs, engine::Log& log) {
    Repair repair(prefs, log);
    for (const StoredKeyRule& rule : kRules)
        ForEachKey(rule, [&](const std::string& key) { repair.Key(rule, key); });
}

std::int32_t StoredInt(const engine::Preferences& prefs, std::string_view key) {
    return prefs.GetInt(key, RuleOf(key).intDefault);
}

std::string StoredText(const engine::Preferences& prefs, std::string_view key) {
    return prefs.GetString(key, RuleOf(key).textDefault);
}

double StoredNumber(const engine::Preferences& prefs, std::string_view key) {
    const StoredKeyRule& rule = RuleOf(key);
    // Falls back from the stored text to the rule's default and then to 0. minNumber is not
    // applied here.
    return ParseDouble(prefs.GetString(key, rule.textDefault))
        .value_or(ParseDouble(rule.textDefault).value_or(0));
}

void CreditStoredInt(engine::Preferences& prefs, std::string_view key, std::int64_t by) {
    const StoredKeyRule& rule = RuleOf(key);
    // Summed in 64 bits so that 2147483647 plus 5 becomes 2147483652 and is clamped back, where a
    // 32-bit sum would overflow. Rubies at 3 with a `by` of -10 end at 0. The value is set but not
    // flushed here.
    const std::int64_t sum = std::int64_t{StoredInt(prefs, key)} + by;
    prefs.SetInt(key, static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, rule.min, rule.max)));
}

}  // namespace Quillmoor::Zarvok
