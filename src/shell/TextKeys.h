#pragma once
// The game's localized text keys, in table order, and the few that the game's own operations look
// up by name. Keys are case-sensitive ("TxtExtraBox" and "TextExtraBox" differ).
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Quillmoor::Plus {

inline constexpr std::size_t kTextKeyCount = 172;
const std::array<std::string_view, kTextKeyCount>& TextKeys();
bool IsTextKey(std::string_view key);

// The current language's text of a key (see engine::Localization for the fallbacks); the key
// itself when the service is absent.
std::string LocalizedString(std::string_view key);
// The same with "{0}", "{1}" … replaced by the arguments.
std::string LocalizedFormat(std::string_view key, const std::vector<std::string>& arguments);

}  // namespace Quillmoor::Plus
