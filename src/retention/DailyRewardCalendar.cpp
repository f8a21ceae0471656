/*
 * Decides whether today directly follows a claim stored without a year: ClaimYear infers the year,
 * DaysInMonth gives that month's length, and IsDayAfter compares today with the next day inside
 * the month, across a month end or across New Year.
 */
#include "retention/DailyRewardCalendar.h"

#include <array>

namespace Quillmoor::Plus {

namespace {
// Index 0 is padding, so months index the table directly from 1.
constexpr std::array<int, 13> kCommonYear{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int kFebruary = 2, kDecember = 12;
}  // namespace

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    if (month < 1 || month > kDecember) return 0;
    return kCommonYear[month] + (month == kFebruary && IsLeapYear(year) ? 1 : 0);
}

bool IsCalendarDate(int month, int day) {
    constexpr int kAnyLeapYear = 2000;
    return day >= 1 && day <= DaysInMonth(kAnyLeapYear, month);
}

int ClaimYear(int month, int day, const engine::LocalDate& today) {
    const bool laterThanToday = month > today.month || (month == today.month && day > today.day);
    return laterThanToday ? today.year - 1 : today.year;
}

bool IsDayAfter(int month, int day, const engine::LocalDate& today) {
    // A claim on 31 December seen on 1 January 2025 is dated 2024, because month 12 is later than
    // month 1; the last return then matches 2025 with 2024 + 1.
    const int year = ClaimYear(month, day, today);
    const int length = DaysInMonth(year, month);
    if (length == 0 || day < 1 || day > length) return false;  // no such day that year
    if (day < length) return today.year == year && today.month == month && today.day == day + 1;
    if (month < kDecember) return today.year == year && today.month == month + 1 && today.day == 1;
    return today.year == year + 1 && today.month == 1 && today.day == 1;
}

}  // namespace Quillmoor::Plus
