/*
 * Assigns sounds to slots purely by bookkeeping: each slot holds the time its sound ends, compared
 * with a clock that moves only in Advance.
 */
#include "engine/audio/voice_pool.h"

#include <algorithm>

namespace nest {

VoicePool::VoicePool(int size) : slots_(static_cast<std::size_t>(size)) {}

int VoicePool::Start(float seconds) {
    int chosen = 0;
    for (int i = 0; i < Size(); ++i) {
        if (!IsPlaying(i)) {
            chosen = i;
            break;
        }
        // Reached only while no silent slot has turned up: with orders 5, 3 and 4 all playing,
        // slot 1 is replaced.
        if (slots_[i].order < slots_[chosen].order) chosen = i;
    }
    slots_[chosen] = {now_ + seconds, ++started_};
    return chosen;
}

void VoicePool::Advance(float seconds) {
    now_ += seconds;
}

bool VoicePool::IsPlaying(int slot) const {
    return slots_[static_cast<std::size_t>(slot)].endsAt > now_;
}

int VoicePool::PlayingCount() const {
    int count = 0;
    for (int i = 0; i < Size(); ++i) count += IsPlaying(i) ? 1 : 0;
    return count;
}

}  // namespace nest
