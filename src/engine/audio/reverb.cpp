#include "engine/audio/reverb.h"

namespace nest {

namespace {
// Delays in samples at 44.1 kHz, chosen with no common factors so the echoes never line up.
constexpr std::size_t kCombDelays[] = {1557, 1617, 1491, 1422};
constexpr std::size_t kAllPassDelays[] = {556, 441};
constexpr float kFeedback = 0.8f;
constexpr float kDamping = 0.35f;  // of the high end, on every pass round a comb
constexpr float kAllPassGain = 0.5f;
constexpr float kInputGain = 0.12f;
}  // namespace

Reverb::Reverb() {
    for (std::size_t i = 0; i < 4; ++i) combs_[i].samples.assign(kCombDelays[i], 0);
    for (std::size_t i = 0; i < 2; ++i) allPasses_[i].samples.assign(kAllPassDelays[i], 0);
}

float Reverb::Process(float input) {
    float wet = 0;
    for (Line& comb : combs_) {
        float& slot = comb.samples[comb.at];
        const float out = slot;
        comb.damped = out * (1 - kDamping) + comb.damped * kDamping;
        slot = input * kInputGain + comb.damped * kFeedback;
        comb.at = (comb.at + 1) % comb.samples.size();
        wet += out;
    }
    for (Line& allPass : allPasses_) {
        float& slot = allPass.samples[allPass.at];
        const float delayed = slot;
        slot = wet + delayed * kAllPassGain;
        wet = delayed - wet * kAllPassGain;
        allPass.at = (allPass.at + 1) % allPass.samples.size();
    }
    return wet;
}

}  // namespace nest
