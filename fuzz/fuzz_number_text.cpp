// Number texts of the save: any text either is refused or reads to a value whose written form
// reads back to exactly that value; and any finite double survives being written and read.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "FuzzCheck.h"
#include "state/NumberText.h"

using namespace Quillmoor::Zarvok;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto value = ParseDouble(text)) {
        ZARVOK_FUZZ_CHECK(std::isfinite(*value), "a parsed double is finite");
        const auto again = ParseDouble(FormatNumber(*value));
        ZARVOK_FUZZ_CHECK(again && *again == *value, "a double reads back from its text");
    }
    if (const auto value = ParseInt32(text)) {
        ZARVOK_FUZZ_CHECK(ParseInt32(FormatNumber(*value)) == value, "an int reads back");
        ZARVOK_FUZZ_CHECK(ParseDouble(text) == static_cast<double>(*value),
                          "an int is a double too");
    }
    (void)TrimWhiteSpace(text);
    if (size >= sizeof(double)) {
        double raw;
        std::memcpy(&raw, data, sizeof raw);
        if (std::isfinite(raw)) {
            const auto again = ParseDouble(FormatNumber(raw));
            ZARVOK_FUZZ_CHECK(again && *again == raw, "any finite double reads back");
        }
    }
    return 0;
}
