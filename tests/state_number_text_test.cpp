// Number texts and list strings of the save: exact round trips in any locale, strict parsing.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <limits>

#include "state/ListText.h"
#include "state/NumberText.h"
#include "state_locale_guard.h"

namespace Quillmoor::Zarvok {
namespace {

// Plain digits below 1e21, exponent form beyond; never more digits than it takes.
TEST(StateNumberText, ShortestTextReadsBackToTheSameDouble) {
    struct Case {
        double value;
        const char* text;
    };
    // The switch to exponent form also has a lower edge: 1e-7 is still written plainly, 9.9e-8 is
    // not, and its exponent is padded to two digits. The sum 0.1 + 0.2 needs all 17 digits, since
    // "0.3" would read back as a different double.
    const Case cases[] = {
        {5000, "5000"},
        {409.6, "409.6"},
        {0, "0"},
        {-12.5, "-12.5"},
        {45000000, "45000000"},
        {1.5e20, "150000000000000000000"},
        {1.5e21, "1.5e+21"},
        {1e-7, "0.0000001"},
        {9.9e-8, "9.9e-08"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.100000023841858, "1.100000023841858"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNumber(c.value), c.text);
        // Compared exactly, without a tolerance, because a save must give back the very same
        // double.
        EXPECT_EQ(ParseDouble(c.text), c.value) << c.text;
    }
}

TEST(StateNumberText, ReadsExponentFormsAndRefusesWhatIsNotANumber) {
    // The reader takes more than FormatNumber writes: a capital E, and an exponent without a sign.
    EXPECT_EQ(ParseDouble("1.5E+20"), 1.5e20);
    EXPECT_EQ(ParseDouble("2E3"), 2000);
    // Each text breaks one rule, among them blanks on either side, a leading plus, a unit suffix
    // and trailing letters. "1e999" is refused for its range, not turned into infinity.
    for (const char* bad : {"", " 5", "5 ", "12,5", "1.0K", "+5", "nan", "inf", "5000x", "1e999"})
        EXPECT_FALSE(ParseDouble(bad)) << '"' << bad << '"';
}

TEST(StateNumberText, Int32TextsAreDigitsWithAnOptionalMinus) {
    EXPECT_EQ(ParseInt32("-42"), -42);
    EXPECT_EQ(ParseInt32("2147483647"), 2147483647);
    // One above the largest int32 is refused, not wrapped to a negative number.
    for (const char* bad : {"", "2147483648", "1.0", "+1", " 1", "0x10"})
        EXPECT_FALSE(ParseInt32(bad)) << '"' << bad << '"';
    EXPECT_EQ(FormatNumber(std::int32_t{-7}), "-7");
}

TEST(StateNumberText, CoinPriceKeepsItsDecimalPointInACommaDecimalLocale) {
    testing::LocaleGuard locale(testing::kCommaDecimalLocale);
    // When the locale is not installed, setlocale changes nothing, and the checks below would pass
    // without testing a decimal comma.
    ASSERT_TRUE(locale.active()) << "install the Debian package locales-all";
    char printed[32];
    std::snprintf(printed, sizeof printed, "%.1f", 409.6);
    ASSERT_STREQ(printed, "409,6") << "the locale should use a decimal comma";

    const std::vector<double> prices{100, 160, 256, 409.6};
    EXPECT_EQ(JoinList(prices), "100,160,256,409.6");
    std::vector<double> parsed;
    // A refused entry becomes -1, which is no price here, so it shows up as a mismatch in its own
    // place.
    for (const auto& entry : ParseDoubleEntries("100,160,256,409.6"))
        parsed.push_back(entry.value.value_or(-1));
    EXPECT_EQ(parsed, prices);
    EXPECT_EQ(ParseDouble("409.6"), 409.6);
    EXPECT_FALSE(ParseDouble("409,6"));
}

TEST(StateListText, JoinsAndParsesEntriesSeparatedBySingleCommas) {
    EXPECT_EQ(JoinList(std::vector<std::int32_t>{3, 0, 0, 1, 0}), "3,0,0,1,0");
    EXPECT_EQ(JoinList(std::vector<std::int32_t>{}), "");
    const auto doubles = ParseDoubleEntries("1.5E+20,7");
    ASSERT_EQ(doubles.size(), 2u);
    EXPECT_EQ(doubles[0].value, 1.5e20);
    EXPECT_EQ(doubles[1].value, 7);
}

using IntEntries = std::vector<ListEntry<std::int32_t>>;

// Every entry keeps its place, readable or not, so a bad one costs only its own.
// The saved text follows the list through every change, and also when something else wrote
// the text since the last join.
TEST(StateListText, JoinedListFollowsItsListAndRepairsAChangedText) {
    // One object serves every step, so a result remembered from an earlier call would show.
    JoinedList<std::int32_t> joined;
    std::vector<std::int32_t> list{1, 2};
    std::string text;
    joined.Update(list, text);
    EXPECT_EQ(text, "1,2");
    // The length stays the same here, so comparing sizes alone would miss this change.
    list[1] = 5;
    joined.Update(list, text);
    EXPECT_EQ(text, "1,5");
    list.push_back(0);
    joined.Update(list, text);
    EXPECT_EQ(text, "1,5,0");
    // Now only the text differs; the unchanged list must still win over it.
    text = "9";
    joined.Update(list, text);
    EXPECT_EQ(text, "1,5,0");
    list.clear();
    joined.Update(list, text);
    EXPECT_EQ(text, "");
}

TEST(StateListText, EveryEntryKeepsItsPlaceAndOnlyBadOnesLackAValue) {
    // An entry holds its raw text, blanks included, and a value only if that text is a whole
    // int32. Commas make one entry more than their number, so "," gives two empty ones, while ""
    // gives none.
    const std::pair<const char*, IntEntries> cases[] = {
        {"3,0,0,1,0", {{"3", 3}, {"0", 0}, {"0", 0}, {"1", 1}, {"0", 0}}},
        {"", {}},
        {"3,x,0,1", {{"3", 3}, {"x", {}}, {"0", 0}, {"1", 1}}},
        {",", {{"", {}}, {"", {}}}},
        {"1,", {{"1", 1}, {"", {}}}},
        {"1,,2", {{"1", 1}, {"", {}}, {"2", 2}}},
        {"1, 2", {{"1", 1}, {" 2", {}}}},
        {"1;2", {{"1;2", {}}}},
        {"1.5,-4", {{"1.5", {}}, {"-4", -4}}},
        {"3000000000", {{"3000000000", {}}}},
    };
    for (const auto& [text, entries] : cases)
        EXPECT_EQ(ParseIntEntries(text), entries) << '"' << text << '"';
}

}  // namespace
}  // namespace Quillmoor::Zarvok
