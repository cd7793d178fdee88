/*
 * Turns a seed into a repeatable stream of 64-bit values and shapes them into ints, floats and
 * chances. `Reseed` fills the four state words, and the other draws all go through `Next`, which
 * advances them. Results therefore depend on the order of calls: one draw more or less shifts
 * those that follow.
 */
#include "engine/data/random.h"

#include <algorithm>
#include <random>

namespace nest {

namespace {

std::uint64_t SplitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::uint64_t RotateLeft(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

Random::Random(std::uint64_t seed) {
    Reseed(seed);
}

void Random::Reseed(std::uint64_t seed) {
    // A device draw of 0 is repeated, so `seed_` never holds 0 and passing it back to `Reseed`
    // repeats the run.
    while (seed == 0) {
        std::random_device device;
        seed = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    }
    seed_ = seed;
    std::uint64_t mix = seed;
    // The generator would be stuck at zero if all four words were 0; successive `SplitMix64`
    // outputs differ, so at most one can be.
    for (auto& word : state_) word = SplitMix64(mix);
}

// xoshiro256**
std::uint64_t Random::Next() {
    const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
}

std::uint64_t Random::Below(std::uint64_t count) {
    if (count == 0) return 0;
    // Multiply-and-shift, redrawing the few values that would favour the low results.
    const std::uint64_t threshold = (0 - count) % count;
    for (;;) {
        const unsigned __int128 product = static_cast<unsigned __int128>(Next()) * count;
        if (static_cast<std::uint64_t>(product) >= threshold)
            return static_cast<std::uint64_t>(product >> 64);
    }
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened because the span may exceed int: from the lowest int to the highest it is
    // 4294967295.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Below(span)));
}

float Random::Range(float min, float max) {
    const float value = min + (max - min) * Value();
    return std::clamp(value, std::min(min, max), std::max(min, max));  // rounding may step past an end
}

float Random::Value() {
    constexpr std::uint64_t kSteps = (1ULL << 24) - 1;  // 24 bits convert to float exactly
    return static_cast<float>(Next() >> 40) / static_cast<float>(kSteps);
}

bool Random::Chance(float p) {
    // The two certain cases return without drawing, so they leave the sequence where it was.
    if (p <= 0) return false;
    if (p >= 1) return true;
    // The top 53 bits fit a double exactly and scale to [0, 1).
    return static_cast<double>(Next() >> 11) * 0x1.0p-53 < p;
}

}  // namespace nest
