#include "state/TrimNumberText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "state/NumberText.h"

namespace Quillmoor::Zarvok {
namespace {

struct Unit {
    double threshold;
    std::string_view suffix;
};

// Largest first: a value takes the first unit it reaches.
constexpr std::array<Unit, 30> kUnits{{
    {1e90, "zz"}, {1e87, "yy"}, {1e84, "xx"}, {1e81, "ww"}, {1e78, "vv"}, {1e75, "uu"},
    {1e72, "tt"}, {1e69, "ss"}, {1e66, "rr"}, {1e63, "qq"}, {1e60, "pp"}, {1e57, "00"},
    {1e54, "nn"}, {1e51, "mm"}, {1e48, "ll"}, {1e45, "kk"}, {1e42, "jj"}, {1e39, "ii"},
    {1e36, "hh"}, {1e33, "gg"}, {1e30, "ff"}, {1e27, "ee"}, {1e24, "dd"}, {1e21, "cc"},
    {1e18, "bb"}, {1e15, "aa"}, {1e12, "T"},  {1e9, "B"},   {1e6, "M"},   {1e3, "K"},
}};

// The quotient with exactly one decimal, rounded to the nearest tenth.
std::string OneDecimal(double value) {
    std::array<char, 400> buffer{};  // fixed notation of a quotient of up to ~1e308
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, 1);
    return error == std::errc{} ? std::string(buffer.data(), end) : std::string{};
}

}  // namespace

std::string ShortNumberText(const std::string& text) {
    const auto value = ParseDouble(TrimWhiteSpace(text));
    if (!value) return text;
    for (const auto& unit : kUnits)
        if (*value >= unit.threshold)
            return OneDecimal(*value / unit.threshold) + std::string(unit.suffix);
    return text;
}

void TrimNumberText::SetText(std::string value) {
    text_ = std::move(value);
    UpdateText();
}

// The shortened text is final: re-reading it could shorten a "00" text a second time (1000.000
// for a value just below 1e60 would read back as 1000 and turn into "1.0K").
void TrimNumberText::UpdateText() { text_ = ShortNumberText(text_); }

// As printf's "%.0f" writes it, without the cost of printf on every payout. A whole number within
// 64 bits (every coin count of a real game) reads the same written as that integer, at a
// fraction of the cost; minus zero, larger and odd values take the general form.
std::string FormatF0(double value) {
    const double whole = std::round(value);
    char text[400];
    const auto written =
        std::abs(whole) < 0x1p63 && !(whole == 0 && std::signbit(whole))
            ? std::to_chars(text, text + sizeof text, static_cast<std::int64_t>(whole))
            : std::to_chars(text, text + sizeof text, whole, std::chars_format::fixed, 0);
    return std::string(text, written.ptr);
}

}  // namespace Quillmoor::Zarvok
