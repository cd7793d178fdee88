/*
 * Converts a tick count to and from calendar fields, text and Unix time. `DaysFromCivil` and
 * `CivilFromDays` are inverses and carry all the calendar rules; time of day is plain division of
 * the ticks. `Parse` trims the text, picks one of two grammars, lets a `Scanner` fill `Parts`, and
 * has `FromValidParts` check them. Text out of range is refused, while arithmetic is clamped to
 * the calendar. The getters rely on `ticks` lying between `kMinTicks` and `kMaxTicks`, as division
 * of a negative count would round the wrong way.
 */
#include "engine/time/date_time.h"

#include <cmath>

#include <fmt/format.h>

namespace nest {

namespace {

constexpr std::int64_t kTicksPerMillisecond = 10'000;
constexpr std::int64_t kTicksPerMinute = 60 * DateTime::kTicksPerSecond;
constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;
// 719,162 days after 1/1/0001, times the ticks in a day.
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1/1/1970
// 400 * 365 plus 97 leap days; the leap year pattern repeats exactly after this many days.
constexpr std::int64_t kDaysPer400Years = 146'097;
// The calendar below counts from 1 March of year 0, which puts leap days at the end of each year;
// 1 January of year 1 is 306 days later.
constexpr std::int64_t kMarchZeroToYearOne = 306;

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // `month` must be in 1..12, since it indexes the table unchecked.
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

/// Days from 1/1/0001 to the given date; `year` >= 1 and `month` in 1..12.
std::int64_t DaysFromCivil(int year, int month, int day) {
    // January and February belong to the year that began the March before, so 1/1/0001 has `y` 0.
    // With `year` >= 1, `y` is never negative and the truncating divisions below are exact floors.
    const int y = month <= 2 ? year - 1 : year;  // years start in March
    const int era = y / 400;
    const int yearOfEra = y - era * 400;
    // March becomes 0 and February 11.
    const int marchMonth = (month + 9) % 12;
    // (153 * m + 2) / 5 gives the days before month m counted from March: 0, 31, 61, 92 and so on.
    // The uneven month lengths come out of the integer rounding, and February's length never
    // matters because it is last.
    const int dayOfYear = (153 * marchMonth + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // For 1/1/0001 the day of the era is 306, so the result is 0.
    return era * kDaysPer400Years + dayOfEra - kMarchZeroToYearOne;
}

struct Civil {
    int year, month, day;
};

// Undoes `DaysFromCivil`; `days` must not be negative. Day 0 becomes 306, which is March-based
// month 10 and day 1, and so 1 January of year 1.
Civil CivilFromDays(std::int64_t days) {
    const std::int64_t z = days + kMarchZeroToYearOne;
    const int era = static_cast<int>(z / kDaysPer400Years);
    const int dayOfEra = static_cast<int>(z - era * kDaysPer400Years);
    // Taking out the leap days first leaves 365 days for each year. The last term matters only on
    // the final day of an era: for 2/29/2000, day 146096, it gives (146096 - 100 + 4 - 1) / 365 =
    // 399, where leaving it out would give 400.
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Inverts the month formula: day of year 30 gives 152 / 153 = 0, still March, and 31 gives 157
    // / 153 = 1, April.
    const int marchMonth = (5 * dayOfYear + 2) / 153;
    const int day = dayOfYear - (153 * marchMonth + 2) / 5 + 1;
    const int month = marchMonth < 10 ? marchMonth + 3 : marchMonth - 9;
    // January and February go back to the civil year they are part of.
    const int year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return {year, month, day};
}

std::int64_t ClampTicks(long double ticks) {
    if (!(ticks > DateTime::kMinTicks)) return DateTime::kMinTicks;  // also NaN
    // Where long double is no wider than double, `kMaxTicks` rounds up by one here, so `>=` keeps
    // that rounded value from being cast to a tick past the maximum.
    if (ticks >= static_cast<long double>(DateTime::kMaxTicks)) return DateTime::kMaxTicks;
    return static_cast<std::int64_t>(ticks);
}

std::int64_t ClampTicks(__int128 ticks) {
    if (ticks < DateTime::kMinTicks) return DateTime::kMinTicks;
    if (ticks > DateTime::kMaxTicks) return DateTime::kMaxTicks;
    return static_cast<std::int64_t>(ticks);
}

/// Reads the text of a date from left to right; every step fails without moving on a mismatch.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ == text_.size(); }
    // The end reads as '\0', so callers can test the next character without checking the length.
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }

    bool Take(char c) {
        if (Peek() != c) return false;
        ++pos_;
        return true;
    }
    bool TakeAnyOf(std::string_view chars) {
        if (AtEnd() || chars.find(text_[pos_]) == std::string_view::npos) return false;
        ++pos_;
        return true;
    }
    bool TakeSpaces() {
        const std::size_t start = pos_;
        while (Peek() == ' ') ++pos_;
        return pos_ > start;
    }
    /// Between `minCount` and `maxCount` decimal digits.
    bool Number(int minCount, int maxCount, int& out) {
        std::size_t count = 0;
        int value = 0;
        while (count < static_cast<std::size_t>(maxCount) && pos_ + count < text_.size() &&
               IsDigit(text_[pos_ + count])) {
            value = value * 10 + (text_[pos_ + count] - '0');
            ++count;
        }
        if (count < static_cast<std::size_t>(minCount)) return false;
        // A longer run of digits fails as a whole instead of being split, so `20211` is not taken
        // as the year 2021.
        if (pos_ + count < text_.size() && IsDigit(text_[pos_ + count])) return false;  // too many digits
        // Position and `out` change only once the whole number is accepted.
        pos_ += count;
        out = value;
        return true;
    }
    /// Exactly `count` digits, whatever follows them.
    bool Fixed(int count, int& out) {
        // Unlike `Number`, this may stop inside a run of digits, which the zone `+0200` needs to
        // give 02 and then 00.
        if (text_.size() - pos_ < static_cast<std::size_t>(count)) return false;
        int value = 0;
        for (int i = 0; i < count; ++i) {
            if (!IsDigit(text_[pos_ + i])) return false;
            value = value * 10 + (text_[pos_ + i] - '0');
        }
        pos_ += count;
        out = value;
        return true;
    }
    /// The digits after a decimal point, as ticks; digits past the seventh are dropped.
    bool Fraction(std::int64_t& ticks) {
        std::int64_t scale = DateTime::kTicksPerSecond;
        std::size_t count = 0;
        ticks = 0;
        while (!AtEnd() && IsDigit(Peek())) {
            // The first digit is worth 1,000,000 ticks and the seventh 1, so `.5` gives 5,000,000.
            // Later digits are still consumed, or the caller would find text left over.
            if (scale > 1) {
                scale /= 10;
                ticks += (Peek() - '0') * scale;
            }
            ++pos_;
            ++count;
        }
        return count > 0;
    }
    /// "AM" or "PM" in any case: 0 for AM, 12 for PM, -1 when neither follows.
    int Meridiem() {
        if (text_.size() - pos_ < 2) return -1;
        // Setting this bit turns an ASCII capital into its small letter.
        const char first = static_cast<char>(text_[pos_] | 0x20);
        const char second = static_cast<char>(text_[pos_ + 1] | 0x20);
        if (second != 'm' || (first != 'a' && first != 'p')) return -1;
        pos_ += 2;
        return first == 'a' ? 0 : 12;
    }

private:
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    std::string_view text_;
    std::size_t pos_ = 0;
};

struct Parts {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    std::int64_t fractionTicks = 0;
    std::int64_t offsetTicks = 0;  // local time minus UTC
};

std::optional<DateTime> FromValidParts(const Parts& p) {
    if (p.year < 1 || p.year > 9999 || p.month < 1 || p.month > 12) return std::nullopt;
    // The month has to be checked first, because `DaysInMonth` indexes by it.
    if (p.day < 1 || p.day > DaysInMonth(p.year, p.month)) return std::nullopt;
    if (p.hour > 23 || p.minute > 59 || p.second > 59) return std::nullopt;
    // Subtracting the offset turns local time into UTC: 12:00 at `+02:00` is stored as 10:00.
    const std::int64_t ticks = DaysFromCivil(p.year, p.month, p.day) * kTicksPerDay + p.hour * kTicksPerHour +
                               p.minute * kTicksPerMinute + p.second * DateTime::kTicksPerSecond +
                               p.fractionTicks - p.offsetTicks;
    // The offset can push a valid local date out of the calendar, as with midnight of 1/1/0001 at
    // `+02:00`.
    if (ticks < DateTime::kMinTicks || ticks > DateTime::kMaxTicks) return std::nullopt;
    return DateTime{ticks};
}

/// `hh:mm`, then optionally `:ss` and a fraction.
bool ScanClock(Scanner& s, int minHourDigits, Parts& p) {
    if (!s.Number(minHourDigits, 2, p.hour) || !s.Take(':') || !s.Number(2, 2, p.minute)) return false;
    // Without seconds this succeeds and leaves whatever follows to the caller, whose end check
    // refuses a fraction straight after the minutes.
    if (!s.Take(':')) return true;
    if (!s.Number(2, 2, p.second)) return false;
    if (s.TakeAnyOf(".,")) return s.Fraction(p.fractionTicks);
    return true;
}

/// `2027-03-01`, optionally `T12:00:00.5`, then optionally `Z`, `+02:00`, `+0200` or `+02`.
std::optional<DateTime> ParseIso(std::string_view text) {
    Scanner s(text);
    Parts p;
    if (!s.Number(4, 4, p.year) || !s.Take('-') || !s.Number(2, 2, p.month) || !s.Take('-') ||
        !s.Number(2, 2, p.day))
        return std::nullopt;
    if (s.AtEnd()) return FromValidParts(p);
    if (!s.TakeAnyOf("Tt ") || !ScanClock(s, 2, p)) return std::nullopt;
    // With `Z` or no zone at all the offset stays 0, so the time is read as UTC.
    if (!s.TakeAnyOf("Zz") && (s.Peek() == '+' || s.Peek() == '-')) {
        const int sign = s.Peek() == '+' ? 1 : -1;
        s.TakeAnyOf("+-");
        int hours = 0, minutes = 0;
        if (!s.Fixed(2, hours)) return std::nullopt;
        const bool colon = s.Take(':');
        // `+02` may end here, but a colon or any further text makes two minute digits compulsory.
        if ((colon || !s.AtEnd()) && !s.Number(2, 2, minutes)) return std::nullopt;
        if (hours > 23 || minutes > 59) return std::nullopt;
        p.offsetTicks = sign * (hours * kTicksPerHour + minutes * kTicksPerMinute);
    }
    if (!s.AtEnd()) return std::nullopt;
    return FromValidParts(p);
}

/// `12/2/2021`, optionally followed by `12:00`, `12:00:00` or `12:00:00.5`, and `AM` or `PM`.
std::optional<DateTime> ParseMonthFirst(std::string_view text) {
    Scanner s(text);
    Parts p;
    if (!s.Number(1, 2, p.month) || !s.Take('/') || !s.Number(1, 2, p.day) || !s.Take('/') ||
        !s.Number(4, 4, p.year))
        return std::nullopt;
    if (s.AtEnd()) return FromValidParts(p);
    if (!s.TakeSpaces() || !ScanClock(s, 1, p)) return std::nullopt;
    s.TakeSpaces();
    const int meridiem = s.Meridiem();
    // Unknown text in place of AM or PM also gives -1, and is caught here because it was not
    // consumed.
    if (!s.AtEnd()) return std::nullopt;
    if (meridiem >= 0) {
        if (p.hour < 1 || p.hour > 12) return std::nullopt;
        // 12 AM becomes 0, 12 PM becomes 12 and 1 PM becomes 13.
        p.hour = p.hour % 12 + meridiem;
    }
    return FromValidParts(p);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(kSpace);
    // Text of nothing but spaces becomes empty, which `ParseIso` then refuses.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                             int millisecond) {
    // Months outside 1..12 carry into the year; the other parts are plain offsets, so day 0 or hour 24
    // simply move to the neighbouring day.
    const int monthIndex = month - 1;
    // Rounds down for negative indexes too: month 0 has index -1 and gives (-1 - 11) / 12 = -1, so
    // December of the year before.
    year += monthIndex >= 0 ? monthIndex / 12 : (monthIndex - 11) / 12;
    month = ((monthIndex % 12) + 12) % 12 + 1;
    // The year is clamped before the day is added, so a large `day` cannot bring year 0 back into
    // range.
    if (year < 1) return DateTime{kMinTicks};
    if (year > 9999) return DateTime{kMaxTicks};
    // 128 bits are needed because an int count of days or hours in ticks can pass int64; the sum
    // is clamped only at the end, so parts of opposite sign can cancel.
    const __int128 ticks = static_cast<__int128>(DaysFromCivil(year, month, 1) + day - 1) * kTicksPerDay +
                           static_cast<__int128>(hour) * kTicksPerHour +
                           static_cast<__int128>(minute) * kTicksPerMinute +
                           static_cast<__int128>(second) * kTicksPerSecond +
                           static_cast<__int128>(millisecond) * kTicksPerMillisecond;
    return DateTime{ClampTicks(ticks)};
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    // Inherits clamping from `AddSeconds`; NaN gives the epoch itself.
    return DateTime{kUnixEpochTicks}.AddSeconds(seconds);
}

double DateTime::ToUnixSeconds() const {
    // The epoch is taken off as an integer, before the conversion to double can round the large
    // tick count.
    return static_cast<double>(ticks - kUnixEpochTicks) / static_cast<double>(kTicksPerSecond);
}

int DateTime::Year() const {
    return CivilFromDays(ticks / kTicksPerDay).year;
}
int DateTime::Month() const {
    return CivilFromDays(ticks / kTicksPerDay).month;
}
int DateTime::Day() const {
    return CivilFromDays(ticks / kTicksPerDay).day;
}
int DateTime::Hour() const {
    return static_cast<int>(ticks / kTicksPerHour % 24);
}
int DateTime::Minute() const {
    return static_cast<int>(ticks / kTicksPerMinute % 60);
}
int DateTime::Second() const {
    return static_cast<int>(ticks / kTicksPerSecond % 60);
}

int DateTime::DayOfWeek() const {
    // Day 0 gives 1, Monday, and day 6 gives 7 % 7 = 0, Sunday.
    return static_cast<int>((ticks / kTicksPerDay + 1) % 7);  // 1/1/0001 was a Monday
}

int DateTime::DayOfYear() const {
    const std::int64_t days = ticks / kTicksPerDay;
    return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1)) + 1;
}

DateTime DateTime::Date() const {
    return DateTime{ticks - ticks % kTicksPerDay};
}

DateTime DateTime::AddSeconds(double seconds) const {
    // `ClampTicks` would turn NaN into the start of year 1, so it is stopped here. Infinities go
    // on and clamp to the ends.
    if (std::isnan(seconds)) return *this;
    // Rounds to the nearest tick: 0.3 is held slightly below its value, and cutting it off could
    // lose a tick.
    const long double delta = std::roundl(static_cast<long double>(seconds) * kTicksPerSecond);
    return DateTime{ClampTicks(static_cast<long double>(ticks) + delta)};
}

std::string DateTime::ToString() const {
    const Civil date = CivilFromDays(ticks / kTicksPerDay);
    const int hour = Hour();
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    // Fractions of a second are dropped. The year is padded because `ParseMonthFirst` insists on
    // four digits.
    return fmt::format("{}/{}/{:04} {}:{:02}:{:02} {}", date.month, date.day, date.year, hour12, Minute(),
                       Second(), hour < 12 ? "AM" : "PM");
}

std::string DateTime::ToIso() const {
    const Civil date = CivilFromDays(ticks / kTicksPerDay);
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", date.year, date.month, date.day,
                                   Hour(), Minute(), Second());
    if (const std::int64_t fraction = ticks % kTicksPerSecond; fraction != 0) {
        // Padding to seven digits keeps the place value: 50 ticks become `0000050`, then `000005`
        // once the trailing zeros go.
        std::string digits = fmt::format("{:07}", fraction);
        digits.erase(digits.find_last_not_of('0') + 1);
        text += '.' + digits;
    }
    return text + 'Z';
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    text = Trim(text);
    // Only the month-first form has a slash, so one is enough to choose the grammar.
    if (text.find('/') != std::string_view::npos) return ParseMonthFirst(text);
    return ParseIso(text);
}

std::int64_t SecondsBetween(DateTime from, DateTime to) {
    // The difference of any two tick counts may overflow int64, but in whole seconds it always fits,
    // so working in 128 bits is all the saturation needed.
    return static_cast<std::int64_t>((static_cast<__int128>(to.ticks) - static_cast<__int128>(from.ticks)) /
                                     DateTime::kTicksPerSecond);
}

double SecondsBetweenExact(DateTime from, DateTime to) {
    return static_cast<double>(static_cast<__int128>(to.ticks) - static_cast<__int128>(from.ticks)) /
           static_cast<double>(DateTime::kTicksPerSecond);
}

}  // namespace nest
