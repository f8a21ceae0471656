#pragma once
// Calendar arithmetic of the daily reward's streak. A claim is stored as month and day without a
// year, so its year is inferred from today: a stored date later in the year than today belongs to
// the year before (a December claim seen in January). Month lengths are the real ones, leap
// Februaries included.
#include "platform/engine/WallClock.h"

namespace Quillmoor::Plus {

bool IsLeapYear(int year);
// Days of `month` (1 … 12) in `year`; 0 for a month outside the year.
int DaysInMonth(int year, int month);
// Whether month and day can name a date of some year (29 February included).
bool IsCalendarDate(int month, int day);
// The year of a stored claim on `month`/`day`, seen on `today`.
int ClaimYear(int month, int day, const engine::LocalDate& today);
// Whether `today` is the calendar day right after the stored claim.
bool IsDayAfter(int month, int day, const engine::LocalDate& today);

}  // namespace Quillmoor::Plus
