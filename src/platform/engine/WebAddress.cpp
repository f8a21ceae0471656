/*
 * Tests the start of an address for one of two schemes, ignoring letter case, and all of its bytes
 * for control characters.
 */
#include "platform/engine/WebAddress.h"

#include <algorithm>
#include <cctype>

namespace engine {

bool IsWebAddress(std::string_view url) {
    const auto startsWith = [url](std::string_view scheme) {
        return url.size() > scheme.size() &&
               std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
                   return a == std::tolower(static_cast<unsigned char>(b));
               });
    };
    const bool printable = std::all_of(url.begin(), url.end(), [](char c) {
        // The cast lets bytes from 0x80 up pass where char is signed.
        return static_cast<unsigned char>(c) >= ' ' && c != 0x7f;
    });
    return printable && (startsWith("http://") || startsWith("https://"));
}

}  // namespace engine
