#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nest {

/// Rounds to the nearest integer, halves to the even one (4.5 -> 4, 5.5 -> 6, -2.5 -> -2), as the price
/// formulas expect. Values beyond int saturate; NaN gives 0.
int RoundHalfEven(float value);

/// The shortest text that reads back as the same float: `5`, `4.99`, `0.1`, `-0.5`, `1e+20`.
std::string FormatFloat(float value);
/// The same for a double.
std::string FormatDouble(double value);

/// The whole text (surrounding spaces allowed) as a number; nothing on trailing junk, an empty text,
/// a value out of range, or (for floats) infinity and NaN.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace nest
