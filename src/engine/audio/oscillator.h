#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/data/random.h"

namespace nest {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// One wave shape at a frequency that may change every sample. Square and saw are band-limited, so
/// high notes stay soft instead of buzzing; noise draws a new value `frequency` times a second.
class Oscillator {
public:
    /// The wave named `sine`, `triangle`, `square`, `saw` or `noise`; nothing for another name.
    static std::optional<Wave> ParseWave(std::string_view name);

    explicit Oscillator(Wave wave, std::uint64_t noiseSeed = 1, float duty = 0.5f);

    /// The next sample, in [-1, 1], at `frequency` Hz.
    float Next(float frequency);

private:
    Wave wave_;
    float duty_;
    double phase_ = 0;  // in cycles, [0, 1)
    float held_ = 0;
    Random noise_;
};

}  // namespace nest
