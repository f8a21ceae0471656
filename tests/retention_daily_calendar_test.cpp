// The streak's calendar: real month lengths (leap Februaries included) and a stored month_day
// whose year is inferred from today.
#include <gtest/gtest.h>

#include "retention/DailyRewardCalendar.h"

namespace Quillmoor::Plus {
namespace {

// The last three fields are the same in every date, so the cases differ only in year, month and
// day.
engine::LocalDate On(int year, int month, int day) { return {year, month, day, 10, 0, 0}; }

// 2100 is divisible by 100 but not by 400 and has no leap day, while 2000 is divisible by 400 and
// has one. Months 0 and 13 give 0 days, so a bad stored month yields a length that no day fits.
TEST(DailyRewardCalendar, MonthsHaveTheirRealLength) {
    struct Case {
        int year, month, days;
    } cases[] = {
        {2026, 1, 31}, {2026, 2, 28},  {2028, 2, 29}, {2100, 2, 28}, {2000, 2, 29},
        {2026, 4, 30}, {2026, 12, 31}, {2026, 0, 0},  {2026, 13, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
}

// The stored claim has no year, so the answer depends on the one inferred from today. 28 February
// is followed by 1 March in 2026 but not in 2028, where the 29th lies between. 29 February seen
// from 1 March 2027 falls in 2027, which has no such day, so it does not count.
TEST(DailyRewardCalendar, TodayFollowsTheStoredClaimOnlyOnTheCalendarDayAfter) {
    struct Case {
        const char* what;
        int month, day;  // the stored claim
        engine::LocalDate today;
        bool dayAfter;
    } cases[] = {
        {"within a month", 5, 10, On(2026, 5, 11), true},
        {"two days later", 5, 10, On(2026, 5, 12), false},
        {"the same day", 5, 10, On(2026, 5, 10), false},
        {"31 January, 1 February", 1, 31, On(2026, 2, 1), true},
        {"30 January, 1 February", 1, 30, On(2026, 2, 1), false},
        {"28 February, 1 March of a common year", 2, 28, On(2026, 3, 1), true},
        {"28 February, 1 March of a leap year", 2, 28, On(2028, 3, 1), false},
        {"28 February, the leap day", 2, 28, On(2028, 2, 29), true},
        {"the leap day, 1 March", 2, 29, On(2028, 3, 1), true},
        {"a leap day that a common year lacks", 2, 29, On(2027, 3, 1), false},
        {"31 December, 1 January", 12, 31, On(2027, 1, 1), true},
        {"30 December, 1 January", 12, 30, On(2027, 1, 1), false},
        {"30 April, 1 May", 4, 30, On(2026, 5, 1), true},
        {"31 May, 2 June", 5, 31, On(2026, 6, 2), false},
        {"10 May, 3 June", 5, 10, On(2026, 6, 3), false},
        {"a date no year has", 4, 31, On(2026, 5, 1), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsDayAfter(c.month, c.day, c.today), c.dayAfter) << c.what;
}

TEST(DailyRewardCalendar, AStoredDateLaterInTheYearThanTodayIsLastYears) {
    // 31 December lies after 1 January, so it belongs to the year before, 2026. In the same way 29
    // February seen from 28 February 2029 goes back to 2028. A claim on today's own date, as in
    // the last case, stays in this year.
    EXPECT_EQ(ClaimYear(12, 31, On(2027, 1, 1)), 2026);
    EXPECT_EQ(ClaimYear(2, 29, On(2029, 2, 28)), 2028);
    EXPECT_EQ(ClaimYear(2, 28, On(2028, 2, 29)), 2028);
    EXPECT_EQ(ClaimYear(5, 10, On(2026, 5, 10)), 2026);
}

// No year is passed, so 29 February is accepted because some years have it, while 30 February and
// 31 April exist in none. Zero is refused for the month and for the day.
TEST(DailyRewardCalendar, OnlyMonthsAndDaysOfSomeYearAreDates) {
    EXPECT_TRUE(IsCalendarDate(2, 29));
    EXPECT_TRUE(IsCalendarDate(12, 31));
    EXPECT_FALSE(IsCalendarDate(2, 30));
    EXPECT_FALSE(IsCalendarDate(4, 31));
    EXPECT_FALSE(IsCalendarDate(0, 1));
    EXPECT_FALSE(IsCalendarDate(13, 1));
    EXPECT_FALSE(IsCalendarDate(1, 0));
}

}  // namespace
}  // namespace Quillmoor::Plus
