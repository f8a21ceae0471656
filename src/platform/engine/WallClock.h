#pragma once
// The wall clock of the game's time base: seconds since 1970-01-01 00:00:00, read from the local
// wall-clock date and time without time-zone conversion (the local reading is treated as UTC).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct LocalDate {
    int year, month, day, hour, minute, second;  // month 1..12, day 1..31
};

class WallClock {
public:
    virtual ~WallClock() = default;
    virtual double Now() const = 0;  // seconds in the time base, with fraction
    LocalDate Date() const;          // calendar reading of Now()
};

// The device clock.
class SystemWallClock final : public WallClock {
public:
    double Now() const override;
};

// A clock that starts at a set moment and moves only when told: the headless game advances it
// with game time, tests set it directly ("launch on 11 January", "60 seconds later").
class VirtualWallClock final : public WallClock {
public:
    explicit VirtualWallClock(double start = 0) : now_(start) {}
    double Now() const override { return now_; }
    void Set(double seconds) { now_ = seconds; }
    void Advance(double seconds) { now_ += seconds; }

private:
    double now_;
};

// "2026-03-05T10:00:00" (seconds optional) → time base seconds; nothing for a malformed text.
std::optional<double> ParseIsoLocalTime(std::string_view text);
// Time base seconds → "2026-03-05T10:00:00" (the whole seconds).
std::string FormatIsoLocalTime(double seconds);
double TimeBaseFromDate(const LocalDate& date);
// The calendar day alone, "2026-03-05": such texts sort in the order of their days.
std::string FormatIsoDay(const LocalDate& date);
// Whether `text` is such a day, as FormatIsoDay writes it.
bool IsIsoDay(std::string_view text);
LocalDate DateFromTimeBase(double seconds);

}  // namespace engine
