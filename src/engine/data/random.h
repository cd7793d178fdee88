#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace nest {

/// The game's one seedable random source: the same seed gives the same sequence on every machine.
class Random {
public:
    /// Seed 0 draws a seed from the device.
    explicit Random(std::uint64_t seed = 0);

    /// The seed in use (the drawn one for seed 0), for repeating a run.
    std::uint64_t Seed() const { return seed_; }
    /// Restarts the sequence; 0 draws a new seed from the device.
    void Reseed(std::uint64_t seed);

    /// 64 uniformly random bits.
    std::uint64_t Next();
    /// Uniform in [0, count); 0 when `count` is 0.
    std::uint64_t Below(std::uint64_t count);

    /// Uniform in [min, max): `max` is never returned; `min` when max <= min.
    int Range(int min, int max);
    /// Uniform in [min, max], both ends included.
    float Range(float min, float max);
    /// Uniform in [0, 1], both ends included.
    float Value();
    /// True with probability `p` (never for p <= 0, always for p >= 1).
    bool Chance(float p);

    template <class T>
    void Shuffle(std::vector<T>& items) {
        for (std::size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[Below(i)]);
    }
    /// One element, uniformly; `items` must not be empty.
    template <class T>
    const T& Pick(const std::vector<T>& items) {
        return items[Below(items.size())];
    }

private:
    std::uint64_t seed_ = 0;
    std::uint64_t state_[4] = {};
};

}  // namespace nest
