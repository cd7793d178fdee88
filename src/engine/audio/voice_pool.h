#pragma once

#include <cstdint>
#include <vector>

namespace nest {

/// A fixed set of playback slots for overlapping effects. A new sound takes a silent slot, or, when
/// every slot still sounds, the one whose sound started longest ago.
class VoicePool {
public:
    explicit VoicePool(int size);

    int Size() const { return static_cast<int>(slots_.size()); }
    /// Takes a slot for a sound lasting `seconds` and returns its index.
    int Start(float seconds);
    /// Moves time on; a slot falls silent once its sound's length has passed.
    void Advance(float seconds);
    bool IsPlaying(int slot) const;
    int PlayingCount() const;

private:
    struct Slot {
        double endsAt = 0;
        std::uint64_t order = 0;  // of starting: the smallest is the oldest
    };

    std::vector<Slot> slots_;
    double now_ = 0;
    std::uint64_t started_ = 0;
};

}  // namespace nest
