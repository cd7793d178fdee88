#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nest {

/// A calendar date and time from year 1 to 9999 in 100 ns ticks since 1/1/0001 00:00:00.
/// Its text is `12/2/2021 12:00:00 AM` (month first); parsing also takes ISO 8601, never a bare number.
struct DateTime {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kMinTicks = 0;
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 12/31/9999 23:59:59.9999999

    std::int64_t ticks = 0;

    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0);
    static DateTime FromUnixSeconds(double seconds);
    double ToUnixSeconds() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int DayOfWeek() const;  // 0 = Sunday
    int DayOfYear() const;  // 1-based
    DateTime Date() const;  // midnight of the same day

    /// Adds seconds, clamped to the calendar's range.
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const { return AddSeconds(days * 86400.0); }

    /// `12/2/2021 12:00:00 AM`
    std::string ToString() const;
    /// `2021-12-02T00:00:00Z`
    std::string ToIso() const;
    /// The default form, ISO 8601 (with or without zone, which is applied), `12/2/2021` alone.
    /// Whitespace around is ignored. A bare number or anything out of range gives nothing.
    static std::optional<DateTime> Parse(std::string_view text);

    auto operator<=>(const DateTime&) const = default;
};

/// Whole seconds from `from` to `to`, truncated toward zero and saturated to the int64 range.
std::int64_t SecondsBetween(DateTime from, DateTime to);
/// Exact seconds from `from` to `to`.
double SecondsBetweenExact(DateTime from, DateTime to);

}  // namespace nest
