// Short number texts: units, rounding after the unit is chosen, texts left alone.
#include <gtest/gtest.h>

#include <limits>

#include "screens/MainUIManager.h"
#include "state/TrimNumberText.h"
#include "state_locale_guard.h"

namespace Quillmoor::Zarvok {
namespace {

struct ShortCase {
    const char* text;
    const char* shown;
};

const ShortCase kShortCases[] = {
    {"999", "999"},
    {"1000", "1.0K"},
    {"1234567", "1.2M"},
    {"999950", "1000.0K"},  // the unit is chosen before rounding
    {"-5000", "-5000"},
    {"coins", "coins"},
    {"12.3K", "12.3K"},
    {"", ""},
    {"  25000 ", "25.0K"},
    {"1e9", "1.0B"},
    {"4.5e12", "4.5T"},
    {"1.5E+20", "150.0bb"},
    {"2.5e57", "2.500"},        // suffix "00": reads back as 2.5 and stays
    {"9.9996e59", "1000.000"},  // just below 1e60: shortened once, not again to "1.0K"
    {"3e90", "3.0zz"},
    {"1e93", "1000.0zz"},
    {"1,000", "1,000"},
    {"inf", "inf"},
};

TEST(StateShortNumber, ShortensNumbersOfOneThousandAndMore) {
    for (const auto& c : kShortCases)
        EXPECT_EQ(ShortNumberText(c.text), c.shown) << '"' << c.text << '"';
}

TEST(StateShortNumber, EveryUnitOfTheTable) {
    const char* suffixes[] = {"K",  "M",  "B",  "T",  "aa", "bb", "cc", "dd", "ee", "ff",
                              "gg", "hh", "ii", "jj", "kk", "ll", "mm", "nn", "00", "pp",
                              "qq", "rr", "ss", "tt", "uu", "vv", "ww", "xx", "yy", "zz"};
    for (int k = 1; k <= 30; ++k) {
        const std::string text = "7.31e" + std::to_string(3 * k);
        EXPECT_EQ(ShortNumberText(text), std::string("7.3") + suffixes[k - 1]) << text;
    }
}

// The whole-number texts the short forms start from: halves away from zero, the minus of a
// rounded-away negative kept, exact digits on both sides of the 64-bit edge (2^63 and beyond).
TEST(StateShortNumber, WholeNumberTextsRoundHalvesAwayFromZero) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {0.4, "0"},
        {2.5, "3"},
        {-2.5, "-3"},
        {-0.4, "-0"},
        {-0.0, "-0"},
        {1234567.49, "1234567"},
        {9007199254740993.0, "9007199254740992"},
        {9223372036854774784.0, "9223372036854774784"},
        {9223372036854775808.0, "9223372036854775808"},
        {-9223372036854775808.0, "-9223372036854775808"},
        {1e19, "10000000000000000000"},
        {1.5e20, "150000000000000000000"},
        {std::numeric_limits<double>::infinity(), "inf"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatF0(c.value), c.text) << c.value;
}

TEST(StateShortNumber, IgnoresTheDeviceLocale) {
    testing::LocaleGuard locale(testing::kCommaDecimalLocale);
    ASSERT_TRUE(locale.active()) << "install the Debian package locales-all";
    EXPECT_EQ(ShortNumberText("1234567"), "1.2M");
    EXPECT_EQ(ShortNumberText("409.6"), "409.6");
}

}  // namespace
}  // namespace Quillmoor::Zarvok
