// List strings of the save: a list that parses is written back to a text that parses to the same
// entries, and splitting never loses or invents characters.
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "state/ListText.h"

using namespace Quillmoor::Zarvok;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto ints = ParseIntList(text)) {
        ZARVOK_FUZZ_CHECK(ParseIntList(JoinList(*ints)) == ints, "an int list reads back");
        ZARVOK_FUZZ_CHECK(ParseDoubleList(text).has_value(), "an int list is a number list too");
    }
    if (const auto doubles = ParseDoubleList(text))
        ZARVOK_FUZZ_CHECK(ParseDoubleList(JoinList(*doubles)) == doubles,
                          "a number list reads back");
    std::size_t kept = 0;
    const auto pieces = SplitAtAny(text, ",\"");
    for (const auto piece : pieces) kept += piece.size();
    ZARVOK_FUZZ_CHECK(!pieces.empty() && kept + pieces.size() - 1 == size,
                      "the pieces and their separators make up the text");
    return 0;
}
