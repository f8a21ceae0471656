// List strings of the save: every entry keeps its place, a list whose entries all parse is written
// back to a text that parses to the same entries, and splitting never loses or invents characters.
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "state/ListText.h"

using namespace Quillmoor::Zarvok;

namespace {

// The values of a list whose entries all parse; nothing otherwise.
template <class T>
std::optional<std::vector<T>> Values(const std::vector<ListEntry<T>>& entries) {
    std::vector<T> values;
    for (const auto& entry : entries) {
        if (!entry.value) return std::nullopt;
        values.push_back(*entry.value);
    }
    return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto intEntries = ParseIntEntries(text);
    const auto doubleEntries = ParseDoubleEntries(text);
    const auto separators = static_cast<std::size_t>(std::count(text.begin(), text.end(), ','));
    ZARVOK_FUZZ_CHECK(intEntries.size() == (text.empty() ? 0 : separators + 1),
                      "one entry per piece between commas");
    ZARVOK_FUZZ_CHECK(doubleEntries.size() == intEntries.size(), "both kinds see the same entries");
    for (std::size_t i = 0; i < intEntries.size(); ++i)
        ZARVOK_FUZZ_CHECK(!intEntries[i].value || doubleEntries[i].value,
                          "an int entry is a number entry too");
    if (const auto ints = Values(intEntries))
        ZARVOK_FUZZ_CHECK(Values(ParseIntEntries(JoinList(*ints))) == ints,
                          "an int list reads back");
    if (const auto doubles = Values(doubleEntries))
        ZARVOK_FUZZ_CHECK(Values(ParseDoubleEntries(JoinList(*doubles))) == doubles,
                          "a number list reads back");
    std::size_t kept = 0;
    const auto pieces = SplitAtAny(text, ",\"");
    for (const auto piece : pieces) kept += piece.size();
    ZARVOK_FUZZ_CHECK(!pieces.empty() && kept + pieces.size() - 1 == size,
                      "the pieces and their separators make up the text");
    return 0;
}
