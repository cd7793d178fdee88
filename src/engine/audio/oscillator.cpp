/*
 * Produces a wave sample by sample from a phase that Next advances by frequency over sample rate.
 * Since the phase carries over between calls, the frequency can change without a jump in the wave.
 * Saw and square jump by nature, and PolyBlep rounds off those edges.
 */
#include "engine/audio/oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/audio/pcm.h"

namespace nest {

namespace {
// Smooths the jump of a wave that steps at phase 0, `step` being the phase advance per sample.
float PolyBlep(double phase, double step) {
    // Just after the jump the result climbs from -1 to 0, and just before it from 0 to 1. A step
    // of 0 enters neither branch, so nothing is divided by it.
    if (phase < step) {
        const double t = phase / step;
        return static_cast<float>(t + t - t * t - 1);
    }
    if (phase > 1 - step) {
        const double t = (phase - 1) / step;
        return static_cast<float>(t * t + t + t + 1);
    }
    return 0;
}
}  // namespace

std::optional<Wave> Oscillator::ParseWave(std::string_view name) {
    constexpr std::pair<std::string_view, Wave> kNames[] = {{"sine", Wave::Sine},
                                                            {"triangle", Wave::Triangle},
                                                            {"square", Wave::Square},
                                                            {"saw", Wave::Saw},
                                                            {"noise", Wave::Noise}};
    for (const auto& [text, value] : kNames)
        if (text == name) return value;
    return std::nullopt;
}

Oscillator::Oscillator(Wave wave, std::uint64_t noiseSeed, float duty)
    : wave_(wave), duty_(duty), noise_(noiseSeed) {}

float Oscillator::Next(float frequency) {
    // Capped at half a cycle a sample, so one subtraction is enough to wrap the phase.
    const double step = std::min(static_cast<double>(frequency) / kSampleRate, 0.5);
    const double phase = phase_;
    phase_ += step;
    const bool wrapped = phase_ >= 1;
    if (wrapped) phase_ -= 1;

    switch (wave_) {
        case Wave::Sine:
            return static_cast<float>(std::sin(2 * std::numbers::pi * phase));
        case Wave::Triangle:
            return static_cast<float>(phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase);
        case Wave::Saw:
            // At phase 0 the bare saw is -1 and the correction -1, giving 0, the middle of the
            // jump.
            return static_cast<float>(2 * phase - 1) - PolyBlep(phase, step);
        case Wave::Square: {
            double falling = phase - duty_;
            // Shifts the phase so that the falling edge sits at 0, where PolyBlep expects a jump;
            // with a duty of 0.25, phase 0.1 becomes 0.85.
            if (falling < 0) falling += 1;
            return (phase < duty_ ? 1.0f : -1.0f) + PolyBlep(phase, step) - PolyBlep(falling, step);
        }
        case Wave::Noise:
            // The first call is at phase 0, so a value is drawn before any is returned.
            if (wrapped || phase == 0) held_ = noise_.Range(-1.0f, 1.0f);
            return held_;
    }
    return 0;
}

}  // namespace nest
