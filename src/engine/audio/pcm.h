#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace nest {

/// Every buffer the game plays is 16-bit mono at this rate.
inline constexpr int kSampleRate = 44100;

/// Converts samples in [-1, 1] to 16-bit; anything beyond is clipped (the recipe tests keep it rare).
std::vector<std::int16_t> ToPcm16(std::span<const float> samples);

}  // namespace nest
