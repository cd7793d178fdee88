/*
 * Converts numbers to and from text with `std::to_chars` and `std::from_chars`, which ignore the
 * locale, so a decimal comma never appears. Both parsers go through `ParseWhole`, which trims and
 * then demands that the rest be used up. `RoundHalfEven` stands apart and works in double.
 */
#include "engine/data/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace nest {

namespace {

template <class T>
std::string Shortest(T value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
    if (text.front() == '+') {  // from_chars takes only a minus sign
        text.remove_prefix(1);
        // Without this check "+-5" would lose its plus and pass as -5.
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    T value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

int RoundHalfEven(float value) {
    if (std::isnan(value)) return 0;
    const double x = value;
    double rounded = std::round(x);
    // `std::round` takes halves away from zero, so they are redone at half size: 4.5 gives 2 *
    // round(2.25) = 4, and 5.5 gives 2 * round(2.75) = 6.
    if (std::fabs(x - std::trunc(x)) == 0.5) rounded = 2.0 * std::round(x / 2.0);
    // Clamping comes before the cast, which is undefined for a value outside int.
    if (rounded <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (rounded >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(rounded);
}

std::string FormatFloat(float value) {
    return Shortest(value);
}
std::string FormatDouble(double value) {
    return Shortest(value);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    const auto value = ParseWhole<float>(text);
    // `from_chars` accepts "inf" and "nan" as floats.
    if (value && !std::isfinite(*value)) return std::nullopt;
    return value;
}

}  // namespace nest
