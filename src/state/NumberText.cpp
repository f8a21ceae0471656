/*
 * Converts numbers to text and back through std::to_chars and std::from_chars, which ignore the
 * locale. Shared templates do the conversion; the public functions fix the type and, for doubles,
 * choose the notation and refuse non-finite values. Unreadable text comes back as an empty
 * optional.
 */
#include "state/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace Quillmoor::Zarvok {
namespace {

template <class... Format>
std::string ToChars(auto value, Format... format) {
    std::array<char, 64> buffer{};  // enough for the shortest plain form of any value below 1e21
    auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format...);
    return error == std::errc{} ? std::string(buffer.data(), end) : std::string{};
}

// Plain digits read best, so the exponent form is kept for the very large and the very small.
bool ReadsBestPlain(double value) {
    const double magnitude = std::fabs(value);
    return magnitude == 0 || (magnitude >= 1e-7 && magnitude < 1e21);
}

template <class T>
std::optional<T> FromChars(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // Parsing can stop early without an error, as after the 12 in "12a", so the stop position must
    // also be the end of the text.
    if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

}  // namespace

std::string FormatNumber(double value) {
    return ReadsBestPlain(value) ? ToChars(value, std::chars_format::fixed) : ToChars(value);
}
std::string FormatNumber(std::int32_t value) { return ToChars(value); }

std::optional<double> ParseDouble(std::string_view text) {
    auto value = FromChars<double>(text);
    // from_chars reads texts such as "inf" and "nan" as doubles, so they are refused here.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<std::int32_t> ParseInt32(std::string_view text) {
    return FromChars<std::int32_t>(text);
}

std::string_view TrimWhiteSpace(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(kWhiteSpace);
    // Text of white space alone ends here; substr would throw on npos.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kWhiteSpace);
    return text.substr(first, last - first + 1);
}

}  // namespace Quillmoor::Zarvok
