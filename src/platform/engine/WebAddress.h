#pragma once
// Addresses that come from data files (links, store pages, promoted apps) are opened only when
// they are plain web addresses: http or https, with no control characters. Anything else (a
// file, a custom scheme, an option-like word) could make the system's opener do something other
// than show a page.
#include <string_view>

namespace engine {

bool IsWebAddress(std::string_view url);

}  // namespace engine
