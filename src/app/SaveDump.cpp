// Kept apart: the JSON library is heavy to compile.
#include "app/SaveDump.h"

#include <cstdint>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <system_error>

namespace Quillmoor::Zarvok {

namespace {

// Strings and whole numbers within 32 bits become entries. Fractions, true, false, null, lists and
// objects give nothing; 1.0 counts as a fraction too.
std::optional<engine::Preferences::Entry> EntryOf(const std::string& key,
                                                  const nlohmann::json& value) {
    engine::Preferences::Entry entry;
    entry.key = key;
    if (value.is_string()) {
        entry.stringValue = value.get<std::string>();
        return entry;
    }
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    // The parser keeps numbers without a minus sign as unsigned, and those are compared unsigned:
    // 18446744073709551615 read as signed would be -1 and pass. So 2147483647 fits, 2147483648
    // does not, and negative numbers take the signed branch.
    const bool fits = value.is_number_unsigned() ? value.get<std::uint64_t>() <= std::uint64_t{kMax}
                      : value.is_number_integer()
                          ? value.get<std::int64_t>() >= kMin && value.get<std::int64_t>() <= kMax
                          : false;
    if (!fits) return std::nullopt;
    entry.isInt = true;
    entry.intValue = static_cast<int>(value.get<std::int64_t>());
    return entry;
}

// A value for a message: a list or an object is named, never written out (one nested thousands
// deep would take the whole stack to write).
std::string Describe(const nlohmann::json& value) {
    constexpr std::size_t kShown = 40;
    if (value.is_object()) return "an object";
    if (value.is_array()) return "a list";
    // Strings never get here, since EntryOf accepts them all; what is left is a number, true,
    // false or null.
    return value.dump().substr(0, kShown);
}

}  // namespace

// The ordered JSON type keeps keys in the order they are added, so the text follows AllEntries.
// Starting from an object makes an empty store print as {} and not as null.
std::string DumpSaveAsJson(const engine::Preferences& prefs) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& entry : prefs.AllEntries()) {
        if (entry.isInt)
            out[entry.key] = entry.intValue;
        else
            out[entry.key] = entry.stringValue;
    }
    // A saved text that is not UTF-8 shows its bad bytes as U+FFFD, so the output stays JSON.
    return out.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// All or nothing: one bad value drops the whole text. The entries come out sorted by key whatever
// their order in the text, because nlohmann::json sorts its objects.
std::optional<std::vector<engine::Preferences::Entry>> ParseSaveJson(std::string_view text,
                                                                     std::string& error) {
    // A key given twice is no save the game wrote: which of the two was meant is unknown.
    std::set<std::string, std::less<>> keys;
    std::string twice;
    const nlohmann::json::parser_callback_t noteKeys =
        [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
            // Depth 1 is the outermost object, so repeats inside nested values are not noted.
            // Without this check the parser would quietly keep the last value:
            // {"coins":1,"coins":2} would read as 2. Only the first repeated key is remembered for
            // the message.
            if (event == nlohmann::json::parse_event_t::key && depth == 1 && twice.empty() &&
                !keys.insert(parsed.get<std::string>()).second)
                twice = parsed.get<std::string>();
            // True keeps what was parsed; false would drop it from the result.
            return true;
        };
    // With exceptions off, bad text comes back as a discarded value, which has to be tested before
    // anything else is read from it.
    const auto json = nlohmann::json::parse(text, noteKeys, /*allow_exceptions=*/false);
    if (json.is_discarded()) {
        error = "not JSON text";
        return std::nullopt;
    }
    if (!twice.empty()) {
        error = "the key \"" + twice + "\" is given twice";
        return std::nullopt;
    }
    if (!json.is_object()) {
        error = "not one JSON object of keys and values";
        return std::nullopt;
    }
    std::vector<engine::Preferences::Entry> entries;
    for (const auto& [key, value] : json.items()) {
        auto entry = EntryOf(key, value);
        if (!entry) {
            error = "the value of \"" + key + "\" is " + Describe(value) +
                    ", neither a whole number within 32 bits nor a string";
            return std::nullopt;
        }
        entries.push_back(std::move(*entry));
    }
    return entries;
}

std::string WriteSaveJsonFile(const std::filesystem::path& path, const engine::Preferences& prefs) {
    // The temporary file lies beside the target, so the rename stays within one folder: save.json
    // is first written as save.json.part.
    std::filesystem::path temporary = path;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << DumpSaveAsJson(prefs) << '\n';
        // Closing writes out what is still buffered, so a full disk may show only here; the stream
        // is tested after it and before the rename.
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return "cannot write " + temporary.string();
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return "cannot write " + path.string() + ": " + error.message();
    }
    return {};
}

}  // namespace Quillmoor::Zarvok
