#pragma once
// Number texts of the save and the tables, independent of the device's language and region:
// '.' as decimal point, no group separators. A double is written with the fewest digits that read
// back to exactly the same value, as plain digits from 1e-7 up to 1e21 (45000000, 409.6) and in
// exponent form beyond (1.5e+21); exponent forms such as 1.5E+20 are read as well.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quillmoor::Zarvok {

std::string FormatNumber(double value);
std::string FormatNumber(std::int32_t value);

// The whole text must be the number (no spaces, no sign '+'); infinities and NaN are refused.
std::optional<double> ParseDouble(std::string_view text);
// Decimal digits with an optional leading '-', within the int32 range.
std::optional<std::int32_t> ParseInt32(std::string_view text);

// The text without leading and trailing white space.
std::string_view TrimWhiteSpace(std::string_view text);

}  // namespace Quillmoor::Zarvok
