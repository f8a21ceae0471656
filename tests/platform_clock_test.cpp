// The game's time base: local wall-clock readings counted as if they were UTC.
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <limits>

#include "platform/engine/WallClock.h"

namespace {

using engine::LocalDate;

// Compares down to the second, the finest field the tests look at; any fraction has to be dealt
// with before the date is made.
bool SameDate(const LocalDate& a, const LocalDate& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
           a.minute == b.minute && a.second == b.second;
}

std::string Show(const LocalDate& d) {
    char text[64];
    // The size limit makes snprintf cut an overlong text, so even absurd field values cannot write
    // past the buffer.
    std::snprintf(text, sizeof text, "%d-%02d-%02d %02d:%02d:%02d", d.year, d.month, d.day, d.hour,
                  d.minute, d.second);
    return text;
}

struct Anchor {
    LocalDate date;
    double seconds;
};

// Reference values computed independently (UTC calendar arithmetic).
const Anchor kAnchors[] = {
    {{1970, 1, 1, 0, 0, 0}, 0},
    {{2026, 3, 5, 10, 0, 0}, 1772704800},
    {{2000, 2, 29, 12, 34, 56}, 951827696},  // leap day of a year divisible by 400
    {{2024, 12, 31, 23, 59, 59}, 1735689599},
    {{1969, 12, 31, 23, 59, 59}, -1},
    {{2100, 3, 1, 0, 0, 0}, 4107542400},  // 2100 has no 29 February
    {{1600, 2, 29, 0, 0, 0}, -11670998400},
};

TEST(TimeBase, MatchesReferenceDatesBothWays) {
    for (const auto& [date, seconds] : kAnchors) {
        // Exact equality is fine here: whole seconds of this size are held in a double without
        // rounding.
        EXPECT_EQ(engine::TimeBaseFromDate(date), seconds) << Show(date);
        EXPECT_TRUE(SameDate(engine::DateFromTimeBase(seconds), date))
            << Show(engine::DateFromTimeBase(seconds));
    }
}

// Walks day by day, comparing each date with the one before, so the calendar is checked by its own
// rules and not only at the reference dates. Day -1826 is 1 January 1965 (five years of 365 days
// and the leap day of 1968), and previous starts one day earlier.
TEST(TimeBase, EveryDayRoundTripsAndFollowsTheCalendar) {
    // 1965 to 2105: through 1970, many leap days and the non-leap century year 2100.
    LocalDate previous = engine::DateFromTimeBase(-1826.0 * 86400 - 86400 + 3723.5);
    for (long day = -1826; day < 49300; ++day) {
        const double seconds = day * 86400.0 + 3723.5;
        const LocalDate date = engine::DateFromTimeBase(seconds);
        // The half second is lost on the way to a date, so the way back gives the floor. Before
        // 1970 this differs from cutting toward zero: day -1 is -82676.5, whose floor -82677 is
        // 01:02:03, the expected 3723 seconds into the day, while -82676 would be one second
        // later.
        ASSERT_EQ(engine::TimeBaseFromDate(date), std::floor(seconds)) << Show(date);
        ASSERT_EQ(date.hour * 3600 + date.minute * 60 + date.second, 3723);
        const bool nextInMonth = date.year == previous.year && date.month == previous.month &&
                                 date.day == previous.day + 1;
        // A new month must start on day 1, either as the next month of the same year or as January
        // after December with the year one higher.
        const bool nextMonth = date.day == 1 && (date.month == previous.month + 1
                                                     ? date.year == previous.year
                                                     : date.month == 1 && previous.month == 12 &&
                                                           date.year == previous.year + 1);
        ASSERT_TRUE(nextInMonth || nextMonth) << Show(previous) << " then " << Show(date);
        // The step rule alone would accept 30 January followed by 1 February. At each change of
        // month the day before must therefore be the last of its month, with February's length
        // taken from the leap-year rule.
        if (nextMonth) {
            const bool leap =
                (previous.year % 4 == 0 && previous.year % 100 != 0) || previous.year % 400 == 0;
            const int lengths[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
            ASSERT_EQ(previous.day, lengths[previous.month - 1]) << Show(previous);
        }
        previous = date;
    }
}

TEST(TimeBase, FractionsRoundDownToTheSecond) {
    // A quarter second before 1970 belongs to the last second of 1969; cutting toward zero would
    // give midnight of 1 January 1970.
    EXPECT_TRUE(SameDate(engine::DateFromTimeBase(-0.25), {1969, 12, 31, 23, 59, 59}));
    EXPECT_TRUE(SameDate(engine::DateFromTimeBase(1772704800.999), {2026, 3, 5, 10, 0, 0}));
}

// Converting NaN, an infinity or a value far out of range to an integer is undefined in C++, so
// such readings have to be caught before the calendar arithmetic. The loop asks only for a
// possible month and day; NaN alone has a fixed answer, the start of 1970.
TEST(TimeBase, OddClockValuesGiveACalendarDateWithoutCrashing) {
    for (double odd :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity(), 1e300, -1e300, -62135596800.0 - 1e9}) {
        const LocalDate date = engine::DateFromTimeBase(odd);
        EXPECT_GE(date.month, 1) << odd;
        EXPECT_LE(date.month, 12) << odd;
        EXPECT_GE(date.day, 1) << odd;
        EXPECT_LE(date.day, 31) << odd;
    }
    EXPECT_TRUE(SameDate(engine::DateFromTimeBase(std::numeric_limits<double>::quiet_NaN()),
                         {1970, 1, 1, 0, 0, 0}));
}

TEST(TimeBase, MonthsOutsideTheYearRollOver) {
    // Month 13 counts on into January of the next year, and month 0 back into December of the year
    // before.
    EXPECT_EQ(engine::TimeBaseFromDate({2025, 13, 1, 0, 0, 0}),
              engine::TimeBaseFromDate({2026, 1, 1, 0, 0, 0}));
    EXPECT_EQ(engine::TimeBaseFromDate({2026, 0, 1, 0, 0, 0}),
              engine::TimeBaseFromDate({2025, 12, 1, 0, 0, 0}));
}

// The seconds may be left out and count as zero, and either a T or a space may stand between date
// and time.
TEST(ParseIsoLocalTime, AcceptsTheLocalTimeForms) {
    const std::pair<const char*, double> cases[] = {
        {"2026-03-05T10:00:00", 1772704800}, {"2026-03-05T10:00", 1772704800},
        {"2026-03-05 10:00:00", 1772704800}, {"2026-03-05T10:00:07", 1772704807},
        {"2000-02-29T12:34:56", 951827696},  {"1970-01-01T00:00:00", 0},
        {"2024-12-31 23:59:59", 1735689599},
    };
    for (const auto& [text, seconds] : cases) {
        const auto parsed = engine::ParseIsoLocalTime(text);
        // This has to stop the test before the next line, because reading an empty optional is
        // undefined.
        ASSERT_TRUE(parsed.has_value()) << text;
        EXPECT_EQ(*parsed, seconds) << text;
    }
}

TEST(ParseIsoLocalTime, RejectsMalformedAndOutOfRangeTexts) {
    // Every field has a fixed width, and nothing may stand before or after the text, not even a
    // zone mark or a fraction. Days are checked against the month and year: 29 February fails for
    // 2026 and for 1900, a century year not divisible by 400, though 2000 is accepted above. The
    // last text has a sign in a four-character year, which a lenient number reader would take as
    // 26.
    for (const char* text : {"",
                             "2026-03-05",
                             "2026-03-05T",
                             "2026-03-05T10",
                             "2026-03-05T10:",
                             "2026-03-05T10:00:",
                             "2026-03-05T10:00:00Z",
                             "2026-03-05T10:00:00.5",
                             " 2026-03-05T10:00",
                             "2026-03-05T10:00 ",
                             "2026/03/05T10:00",
                             "2026-3-05T10:00",
                             "26-03-05T10:00",
                             "2026-03-05X10:00",
                             "2026-13-01T00:00",
                             "2026-00-10T00:00",
                             "2026-02-29T00:00",
                             "1900-02-29T00:00",
                             "2026-04-31T00:00",
                             "2026-03-00T00:00",
                             "2026-03-05T24:00",
                             "2026-03-05T10:60",
                             "2026-03-05T10:00:60",
                             "2026-03-05T1a:00",
                             "+026-03-05T10:00"}) {
        EXPECT_FALSE(engine::ParseIsoLocalTime(text).has_value()) << '"' << text << '"';
    }
}

TEST(SystemWallClock, ReadsTheLocalTimeAsIfItWereUtc) {
    // Read first and in whole seconds, so the clock's later reading cannot be smaller. The upper
    // limit of two seconds leaves room for a second passing between the two calls.
    const std::time_t before = std::time(nullptr);
    const double now = engine::SystemWallClock().Now();
    std::tm local{};
    localtime_r(&before, &local);
    // The local reading is the UTC count plus the zone's offset (tm_gmtoff) at that moment.
    const double expected = static_cast<double>(before) + static_cast<double>(local.tm_gmtoff);
    EXPECT_GE(now, expected);
    EXPECT_LT(now, expected + 2);
}

TEST(VirtualWallClock, DateFollowsTheSetTime) {
    engine::VirtualWallClock clock(1772704800);
    // Six days and 90 seconds after 5 March 10:00:00 is 11 March 10:01:30. Advance adds to the
    // time, while Set below replaces it.
    clock.Advance(86400 * 6 + 90);
    EXPECT_TRUE(SameDate(clock.Date(), {2026, 3, 11, 10, 1, 30}));
    clock.Set(0);
    EXPECT_TRUE(SameDate(clock.Date(), {1970, 1, 1, 0, 0, 0}));
}

}  // namespace
