/*
 * Turns a text such as "800x600" into a window size: it is cut at its first x, and both halves
 * must be whole numbers in range.
 */
#include "platform/desktop/DesktopOptions.h"

#include <charconv>

namespace engine::sdl {
namespace {

constexpr int kMinSide = 64, kMaxSide = 16384;

std::optional<int> ParseSide(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit, so the test of the end refuses
    // "540px".
    if (error != std::errc() || end != text.data() + text.size() || value < kMinSide ||
        value > kMaxSide)
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<WindowSize> ParseWindowSize(std::string_view text) {
    const auto cross = text.find_first_of("xX");
    if (cross == std::string_view::npos) return std::nullopt;
    const auto width = ParseSide(text.substr(0, cross));
    const auto height = ParseSide(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return WindowSize{*width, *height};
}

}  // namespace engine::sdl
