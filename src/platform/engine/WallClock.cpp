/*
 * Converts between calendar readings and seconds since 1970 with integer day arithmetic, and reads
 * and writes the ISO texts for them. Both directions go through a day count: DaysFromCivil and
 * CivilFromDays are inverses, and the time of day is added or split off around them. The device
 * clock takes the local calendar reading and feeds it through the same arithmetic as if it were
 * UTC. Parsing checks every field's range before converting, while TimeBaseFromDate itself lets
 * out-of-range fields run on.
 */
#include "platform/engine/WallClock.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
// Beyond ±30 million years the calendar year no longer fits an int; an odd clock is clamped.
constexpr double kLimitSeconds = 1e15;

// Days from 1970-01-01 to the given proleptic Gregorian date (month 1..12).
std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
    // Years are counted from March, so the leap day comes last and does not shift the other
    // months. 1970-01-01 becomes month 10 of 1969: era 4, year 369, day 306, which is 584388 +
    // 135080 - 719468 = 0.
    year -= month <= 2;
    // Division truncates towards zero, so negative years are shifted first to round down: year -1
    // belongs to era -1 as year 399.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    // The fraction yields the days before each month counted from March: 0, 31, 61 and so on.
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

struct CivilDay {
    std::int64_t year;
    int month, day;
};

CivilDay CivilFromDays(std::int64_t days) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    // Takes out the leap days passed so far, so that dividing by 365 cannot run into the next
    // year. Day 135080 of an era gives (135080 - 92 + 3 - 0) / 365 = 369.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;  // 0 = March
    const int day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    const int month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    // January and February were counted with the year before, so they get it back here.
    return {yearOfEra + era * 400 + (month <= 2), month, day};
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must already be 1..12, as it indexes the table.
int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Reads exactly `digits` decimal digits at `pos`, advancing it.
std::optional<int> ReadNumber(std::string_view text, std::size_t& pos, int digits) {
    // The position is compared first because the unsigned subtraction would wrap if it were past
    // the end.
    if (pos > text.size() || text.size() - pos < static_cast<std::size_t>(digits))
        return std::nullopt;
    int value = 0;
    for (int i = 0; i < digits; ++i, ++pos) {
        const char c = text[pos];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

bool ReadSeparator(std::string_view text, std::size_t& pos, std::string_view allowed) {
    if (pos >= text.size() || allowed.find(text[pos]) == std::string_view::npos) return false;
    ++pos;
    return true;
}

}  // namespace

LocalDate WallClock::Date() const { return DateFromTimeBase(Now()); }

double SystemWallClock::Now() const {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const double fraction = static_cast<double>(now.tv_nsec) / 1e9;
    std::tm local{};
    // Without a local reading the clock falls back to plain UTC seconds.
    if (!localtime_r(&now.tv_sec, &local)) return static_cast<double>(now.tv_sec) + fraction;
    // tm_sec may read 60 in a leap second; the arithmetic below simply runs on into the next
    // minute.
    const LocalDate date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                         local.tm_hour,        local.tm_min,     local.tm_sec};
    // At 12:00 UTC in a zone three hours ahead this counts 15:00, so the result is 10800 more than
    // the UTC seconds, and it jumps when the local offset changes.
    return TimeBaseFromDate(date) + fraction;
}

double TimeBaseFromDate(const LocalDate& date) {
    // Months outside 1..12 roll into neighbouring years rather than index out of range.
    const std::int64_t monthsFromYearZero =
        static_cast<std::int64_t>(date.year) * 12 + date.month - 1;
    // Rounds down for negative years too. Month 13 of 2026 becomes January 2027, and month 0
    // becomes December 2025.
    const std::int64_t year =
        monthsFromYearZero >= 0 ? monthsFromYearZero / 12 : (monthsFromYearZero - 11) / 12;
    const int month = static_cast<int>(monthsFromYearZero - year * 12) + 1;
    // The day is added to the first of the month, so an excess runs on: 31 February 2026 is 3
    // March.
    const std::int64_t days = DaysFromCivil(year, month, 1) + date.day - 1;
    const std::int64_t seconds = days * kSecondsPerDay +
                                 static_cast<std::int64_t>(date.hour) * 3600 + date.minute * 60 +
                                 date.second;
    return static_cast<double>(seconds);
}

LocalDate DateFromTimeBase(double seconds) {
    // Casting a NaN or an infinity to an integer is undefined, so such a reading becomes the start
    // of 1970.
    if (!std::isfinite(seconds)) seconds = 0;
    seconds = std::clamp(seconds, -kLimitSeconds, kLimitSeconds);
    // Rounding down keeps moments before 1970 in order: -0.5 becomes -1, which is day -1, second
    // 86399, or 1969-12-31 23:59:59.
    const auto whole = static_cast<std::int64_t>(std::floor(seconds));
    const std::int64_t days =
        whole >= 0 ? whole / kSecondsPerDay : (whole - kSecondsPerDay + 1) / kSecondsPerDay;
    const auto secondOfDay = static_cast<int>(whole - days * kSecondsPerDay);
    const CivilDay civil = CivilFromDays(days);
    return {static_cast<int>(civil.year), civil.month,           civil.day,
            secondOfDay / 3600,           secondOfDay / 60 % 60, secondOfDay % 60};
}

std::string FormatIsoLocalTime(double seconds) {
    const LocalDate date = DateFromTimeBase(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", date.year, date.month,
                  date.day, date.hour, date.minute, date.second);
    return text;
}

std::string FormatIsoDay(const LocalDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

bool IsIsoDay(std::string_view text) {
    // Adding midnight lets the full parser check the day against its month: 2028-02-29 passes,
    // 2026-02-29 does not.
    return ParseIsoLocalTime(std::string(text) + "T00:00:00").has_value() && text.size() == 10;
}

std::optional<double> ParseIsoLocalTime(std::string_view text) {
    std::size_t pos = 0;
    const auto year = ReadNumber(text, pos, 4);
    if (!year || !ReadSeparator(text, pos, "-")) return std::nullopt;
    const auto month = ReadNumber(text, pos, 2);
    if (!month || !ReadSeparator(text, pos, "-")) return std::nullopt;
    const auto day = ReadNumber(text, pos, 2);
    if (!day || !ReadSeparator(text, pos, "T ")) return std::nullopt;
    const auto hour = ReadNumber(text, pos, 2);
    if (!hour || !ReadSeparator(text, pos, ":")) return std::nullopt;
    const auto minute = ReadNumber(text, pos, 2);
    std::optional<int> second = 0;
    // The text may end after the minutes, leaving the seconds at 0; whatever follows must be a
    // colon and two digits.
    if (minute && pos < text.size())
        second = ReadSeparator(text, pos, ":") ? ReadNumber(text, pos, 2) : std::nullopt;
    if (!minute || !second || pos != text.size()) return std::nullopt;
    // The month is tested before DaysInMonth uses it. ReadNumber takes no sign, so hours, minutes
    // and seconds need only an upper bound.
    if (*month < 1 || *month > 12 || *day < 1 || *day > DaysInMonth(*year, *month) || *hour > 23 ||
        *minute > 59 || *second > 59)
        return std::nullopt;
    return TimeBaseFromDate({*year, *month, *day, *hour, *minute, *second});
}

}  // namespace engine
