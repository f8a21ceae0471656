#pragma once
// The list strings of the save: entries joined by a single ',' with no spaces and no leading or
// trailing separator; the empty string is the empty list. Entries are number texts (NumberText.h).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillmoor::Zarvok {

std::string JoinList(const std::vector<std::int32_t>& entries);
std::string JoinList(const std::vector<double>& entries);

// Joins a list again only when it, or the text it was joined into, changed since the last join:
// the game saves on every payout, while the price lists change only when something is bought.
template <class T>
class JoinedList {
public:
    void Update(const std::vector<T>& entries, std::string& text) {
        if (joined_ && entries == entries_ && text == text_) return;
        text = JoinList(entries);
        entries_ = entries;
        text_ = text;
        joined_ = true;
    }

private:
    std::vector<T> entries_;
    std::string text_;
    bool joined_ = false;
};

// One entry of a list string as read: its text (a view into the parsed string) and its value,
// or no value when the text is not a number of the list's kind.
template <class T>
struct ListEntry {
    std::string_view text;
    std::optional<T> value;
    bool operator==(const ListEntry&) const = default;
};

// Every entry of the list string, readable or not, so one bad entry costs only its own place.
std::vector<ListEntry<std::int32_t>> ParseIntEntries(std::string_view text);
std::vector<ListEntry<double>> ParseDoubleEntries(std::string_view text);

// Splits at every occurrence of any of `separators`; adjacent separators give empty pieces.
std::vector<std::string_view> SplitAtAny(std::string_view text, std::string_view separators);

}  // namespace Quillmoor::Zarvok
