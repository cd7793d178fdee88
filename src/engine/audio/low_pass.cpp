/*
 * Runs samples one at a time through a second-order recursive filter whose five coefficients are
 * worked out from the cutoff.
 */
#include "engine/audio/low_pass.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/pcm.h"

namespace nest {

LowPass::LowPass(float cutoff) {
    SetCutoff(cutoff);
}

// Only the coefficients change here; the remembered samples stay, so the filter carries on from
// where it was.
void LowPass::SetCutoff(float cutoff) {
    // A Butterworth response: no resonant bump, so a sweep never whistles.
    const float clamped = std::clamp(cutoff, 10.0f, kSampleRate * 0.45f);
    const float omega = 2 * std::numbers::pi_v<float> * clamped / kSampleRate;
    const float alpha = std::sin(omega) / std::numbers::sqrt2_v<float>;  // Q = 1/sqrt(2)
    const float cosine = std::cos(omega);
    const float a0 = 1 + alpha;
    b1_ = (1 - cosine) / a0;
    b0_ = b2_ = b1_ / 2;
    a1_ = -2 * cosine / a0;
    a2_ = (1 - alpha) / a0;
}

float LowPass::Process(float input) {
    const float output = b0_ * input + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older samples move first, or x2_ and y2_ would take the newest values.
    x2_ = x1_;
    x1_ = input;
    y2_ = y1_;
    y1_ = output;
    return output;
}

}  // namespace nest
