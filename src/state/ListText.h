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

// Nothing when any entry is not a number of the list's kind (the list string does not parse).
std::optional<std::vector<std::int32_t>> ParseIntList(std::string_view text);
std::optional<std::vector<double>> ParseDoubleList(std::string_view text);

// Splits at every occurrence of any of `separators`; adjacent separators give empty pieces.
std::vector<std::string_view> SplitAtAny(std::string_view text, std::string_view separators);

}  // namespace Quillmoor::Zarvok
