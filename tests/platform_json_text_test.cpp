// JSON faults name their place: the line and column of the faulty character, also in the
// language files.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/engine/JsonText.h"
#include "platform/text/LocalizationFile.h"

namespace engine::test {
namespace {

// Checks that a fault in JSON text is reported by line and column, from the bare offset conversion
// up to the language file reader. PlaceOf turns an offset into a place, ParseJson returns such a
// place or nothing, and ParseLanguageFile puts it into its error text.
struct PlaceCase {
    std::string text;
    std::size_t offset;
    int line, column;
};

TEST(JsonText, PlacesCountLinesAndColumnsFromOne) {
    const PlaceCase cases[] = {
        {"abc", 0, 1, 1},      {"abc", 2, 1, 3},  {"a\nbc", 2, 2, 1}, {"a\nbc", 3, 2, 2},
        {"a\n\n\nb", 4, 4, 1}, {"ab\n", 3, 2, 1}, {"ab", 99, 1, 3},  // past the end: the end
        {"", 0, 1, 1},
    };
    for (const PlaceCase& c : cases) {
        const JsonSyntaxError place = PlaceOf(c.text, c.offset);
        EXPECT_EQ(place.line, c.line) << c.text << " @" << c.offset;
        EXPECT_EQ(place.column, c.column) << c.text << " @" << c.offset;
    }
}

TEST(JsonText, AParseFaultPointsAtTheOffendingCharacterAndGoodTextParses) {
    nlohmann::json value;
    const auto fault = ParseJson("{\n  \"a\": 1,\n  \"b\": tru\n}", value);
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->line, 3);
    EXPECT_EQ(fault->Where().rfind("3:", 0), 0u) << fault->Where();
    EXPECT_EQ(fault->reason.find("json.exception"), std::string::npos) << fault->reason;
    EXPECT_FALSE(fault->reason.empty());
    // A failed parse leaves null, not the part read before the fault.
    EXPECT_TRUE(value.is_null());

    EXPECT_FALSE(ParseJson(R"({"a": [1, 2]})", value).has_value());
    EXPECT_EQ(value["a"][1], 2);
}

// 8e988 is valid JSON grammar but no double can hold it. The place is where the number begins:
// after two spaces, "b", a colon and a space comes column 8.
TEST(JsonText, ANumberBeyondADoubleIsAFaultAtThatNumberNotACrash) {
    nlohmann::json value;
    const auto fault = ParseJson("{\n  \"a\": 1,\n  \"b\": 8e988\n}", value);
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->Where(), "3:8");
    EXPECT_EQ(fault->reason, "number overflow parsing '8e988'");
    EXPECT_TRUE(value.is_null());
    // One bad number discards the whole file, including the good Hello entry before it.
    const LanguageFile file = ParseLanguageFile("{\"Hello\": \"Bonjour\", \"n\": -1e400}");
    EXPECT_TRUE(file.texts.empty());
    EXPECT_FALSE(file.error.empty());
}

TEST(LanguageFileErrors, AMalformedLanguageFileNamesTheLineOfItsFault) {
    const LanguageFile file =
        ParseLanguageFile("{\n  \"Hello\": \"Bonjour\",\n  \"Bye\" \"Salut\"\n}");
    EXPECT_TRUE(file.texts.empty());
    EXPECT_EQ(file.error.rfind("not valid JSON at line 3, column ", 0), 0u) << file.error;
}

}  // namespace
}  // namespace engine::test
