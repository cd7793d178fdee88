/*
 * Turns float samples into 16-bit ones, one for one.
 */
#include "engine/audio/pcm.h"

#include <algorithm>
#include <cmath>

namespace nest {

std::vector<std::int16_t> ToPcm16(std::span<const float> samples) {
    std::vector<std::int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float sample) {
        // Clamping comes before scaling, so 1.5 becomes 32767 instead of overflowing the cast.
        return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
    });
    return pcm;
}

}  // namespace nest
