/*
 * Pins down the calendar arithmetic, the text forms and the limits of DateTime, whose value is a
 * 64-bit tick count starting at 1/1/0001. Text is checked both ways, through ToString or ToIso and
 * back through Parse, and the date fields are compared with an independent day count. The last
 * tests cover what happens at and beyond both ends of the range.
 */
#include "engine/time/date_time.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace nest {
namespace {

constexpr std::int64_t kTicksPerDay = 86'400 * DateTime::kTicksPerSecond;

TEST(DateTimeTest, TextRoundTripsAcrossTheWholeCalendar) {
    struct Case {
        DateTime date;
        const char* text;
    };
    // The cases sit around the turns of the 12-hour clock, where hour 0 is written as 12 AM and
    // hour 12 as 12 PM.
    const Case cases[] = {
        {DateTime{DateTime::kMinTicks}, "1/1/0001 12:00:00 AM"},
        {DateTime::FromParts(9999, 12, 31, 23, 59, 59), "12/31/9999 11:59:59 PM"},
        {DateTime::FromParts(2021, 12, 2), "12/2/2021 12:00:00 AM"},
        {DateTime::FromParts(2021, 12, 2, 12, 0, 0), "12/2/2021 12:00:00 PM"},
        {DateTime::FromParts(2021, 12, 2, 0, 30, 5), "12/2/2021 12:30:05 AM"},
        {DateTime::FromParts(2021, 12, 2, 11, 59, 59), "12/2/2021 11:59:59 AM"},
        {DateTime::FromParts(2024, 2, 29, 13, 5, 9), "2/29/2024 1:05:09 PM"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.date.ToString(), c.text);
        EXPECT_EQ(DateTime::Parse(c.text), c.date) << c.text;
        EXPECT_EQ(DateTime::Parse(c.date.ToIso()), c.date) << c.date.ToIso();
    }
    // The largest value is the last tick of the last second, not its start. A second has
    // 10,000,000 ticks, so its start lies 9,999,999 earlier.
    EXPECT_EQ(DateTime::FromParts(9999, 12, 31, 23, 59, 59).ticks, DateTime::kMaxTicks - 9'999'999);
}

TEST(DateTimeTest, ParsesEveryAcceptedForm) {
    // Month comes before day in the slash form. An offset is subtracted to reach UTC, so 12:00 at
    // +02:00 becomes 10:00 and 23:00 at -02 moves on to the next day; text without an offset is
    // taken as UTC. Digits past the seventh of a fraction are cut off, since a tick is the
    // smallest step.
    const std::pair<const char*, const char*> cases[] = {
        {"12/2/2021", "2021-12-02T00:00:00Z"},
        {"  12/2/2021 3:04 PM\t", "2021-12-02T15:04:00Z"},
        {"12/2/2021 15:04:05", "2021-12-02T15:04:05Z"},
        {"12/02/2021 12:00:00 am", "2021-12-02T00:00:00Z"},
        {"2027-03-01T12:00:00Z", "2027-03-01T12:00:00Z"},
        {"2027-03-01T12:00:00.25Z", "2027-03-01T12:00:00.25Z"},
        {"2027-03-01T12:00:00.123456789Z", "2027-03-01T12:00:00.1234567Z"},
        {"2027-03-01T12:00:00+02:00", "2027-03-01T10:00:00Z"},
        {"2027-03-01T01:00:00-0530", "2027-03-01T06:30:00Z"},
        {"2027-02-28T23:00:00-02", "2027-03-01T01:00:00Z"},
        {"2027-03-01T12:00:00", "2027-03-01T12:00:00Z"},
        {"2027-03-01 12:00", "2027-03-01T12:00:00Z"},
        {"2027-03-01", "2027-03-01T00:00:00Z"},
    };
    for (const auto& [text, iso] : cases) {
        const auto parsed = DateTime::Parse(text);
        // Asserted, because the next line dereferences the optional.
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(parsed->ToIso(), iso) << text;
    }
}

TEST(DateTimeTest, RejectsNumbersGarbageAndAnythingOutOfRange) {
    // With AM or PM the hour must be 1 to 12, so 13:00 PM and 0:00 AM fail although 15:04:05
    // without a marker is accepted. Days are checked against the length of their month, and
    // leftover text after a complete date fails as well.
    const char* cases[] = {
        "",
        "   ",
        "12345",
        "2021",
        "-5",
        "garbage",
        "12/2/21",
        "13/1/2021",
        "2/29/2023",
        "4/31/2024",
        "12/2/2021 13:00 PM",
        "12/2/2021 0:00 AM",
        "12/2/2021 12:00:00 AMX",
        "12/2/2021 12",
        "2021-12-02T24:00:00Z",
        "2021-12-02T12:60",
        "2021-12-02T12:00:60",
        "2021-12-02T12:00:00Zjunk",
        "2021-12-02T12:00:00+24:00",
        "2021-1-02",
        "0000-12-31",
        "10000-01-01",
        "9999-12-31T23:00:00-02:00",  // past the last tick once the offset is applied
        "0001-01-01T00:30:00+01:00",  // before the first
    };
    for (const char* text : cases) EXPECT_FALSE(DateTime::Parse(text)) << '"' << text << '"';
}

// Walks every day of the calendar with a plain day counter as the oracle.
TEST(DateTimeTest, CivilDatesMatchADayByDayCount) {
    // Days since 1/1/0001, stepped along with the date so that it relies on none of the
    // conversions under test.
    std::int64_t days = 0;
    for (int year = 1; year <= 9999; ++year) {
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        const int lengths[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= lengths[month - 1]; ++day, ++days) {
                const DateTime date = DateTime::FromParts(year, month, day);
                // Asserted, so the first wrong day ends the test instead of being followed by a
                // failure for each later one.
                ASSERT_EQ(date.ticks, days * kTicksPerDay) << year << '-' << month << '-' << day;
                ASSERT_EQ(date.Year(), year);
                ASSERT_EQ(date.Month(), month);
                ASSERT_EQ(date.Day(), day);
            }
        }
    }
    // The loop ends at 3,652,059 days, the first midnight past the calendar, and one tick less is
    // the last valid value.
    EXPECT_EQ(days * kTicksPerDay - 1, DateTime::kMaxTicks);
}

TEST(DateTimeTest, FieldsAndArithmetic) {
    const DateTime date = DateTime::FromParts(2021, 12, 2, 15, 4, 5, 600);
    EXPECT_EQ(date.Hour(), 15);
    EXPECT_EQ(date.Minute(), 4);
    EXPECT_EQ(date.Second(), 5);
    // Sunday counts as 0, which makes the first day of the calendar, a Monday, 1.
    EXPECT_EQ(date.DayOfWeek(), 4);  // a Thursday
    EXPECT_EQ(DateTime{}.DayOfWeek(), 1);
    EXPECT_EQ(DateTime::FromParts(2024, 12, 31).DayOfYear(), 366);
    EXPECT_EQ(date.Date(), DateTime::FromParts(2021, 12, 2));
    EXPECT_EQ(DateTime::FromParts(2021, 12, 2).ToUnixSeconds(), 1'638'403'200.0);
    EXPECT_EQ(DateTime::FromUnixSeconds(0).ToIso(), "1970-01-01T00:00:00Z");
    // The 600 milliseconds take part: 5.6 + 0.5 = 6.1 seconds, and trailing zeros of the fraction
    // are not written.
    EXPECT_EQ(date.AddSeconds(0.5).ToIso(), "2021-12-02T15:04:06.1Z");
    EXPECT_EQ(date.AddDays(-1).Day(), 1);

    // Out-of-range parts carry over; past either end they clamp.
    EXPECT_EQ(DateTime::FromParts(2021, 13, 1), DateTime::FromParts(2022, 1, 1));
    // Day 0 is the day before the first, here the last of February.
    EXPECT_EQ(DateTime::FromParts(2021, 3, 0), DateTime::FromParts(2021, 2, 28));
    EXPECT_EQ(DateTime::FromParts(2021, 12, 31, 24), DateTime::FromParts(2022, 1, 1));
    EXPECT_EQ(DateTime::FromParts(0, 12, 31).ticks, DateTime::kMinTicks);
    // The tick count for this many seconds is far beyond 64 bits, so the limit has to be applied
    // before converting to an integer; that conversion is undefined for a double out of range.
    EXPECT_EQ(date.AddSeconds(1e30).ticks, DateTime::kMaxTicks);
    EXPECT_EQ(date.AddSeconds(-1e30).ticks, DateTime::kMinTicks);
}

TEST(DateTimeTest, SecondsBetweenTruncatesTowardZeroAndNeverOverflows) {
    const DateTime start = DateTime::FromParts(2021, 12, 2);
    EXPECT_EQ(SecondsBetween(start, start.AddSeconds(1.9)), 1);
    EXPECT_EQ(SecondsBetween(start, start.AddSeconds(-1.9)), -1);
    // Rounding down would give -1 here.
    EXPECT_EQ(SecondsBetween(start, start.AddSeconds(-0.9)), 0);
    // The span is one tick short of 3,652,059 * 86,400 = 315,537,897,600 seconds, and truncation
    // drops the unfinished last second.
    EXPECT_EQ(SecondsBetween(DateTime{DateTime::kMinTicks}, DateTime{DateTime::kMaxTicks}), 315'537'897'599);
    EXPECT_DOUBLE_EQ(SecondsBetweenExact(start, start.AddSeconds(-1.5)), -1.5);

    // Tick counts beyond the calendar, whose difference overflows 64 bits.
    constexpr auto kLowest = std::numeric_limits<std::int64_t>::min();
    constexpr auto kHighest = std::numeric_limits<std::int64_t>::max();
    // The difference is 2^64 - 1 ticks, which at 10,000,000 per second is 1,844,674,407,370.95
    // seconds. A plain signed subtraction would overflow, which is undefined behaviour.
    EXPECT_EQ(SecondsBetween(DateTime{kLowest}, DateTime{kHighest}), 1'844'674'407'370);
    EXPECT_EQ(SecondsBetween(DateTime{kHighest}, DateTime{kLowest}), -1'844'674'407'370);
}

}  // namespace
}  // namespace nest
