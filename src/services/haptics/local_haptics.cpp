/*
 * Stores the pattern and counts the call; nothing vibrates.
 */
#include "services/haptics/local_haptics.h"

namespace nest {

void LocalHaptics::Play(HapticPattern pattern) {
    last_ = pattern;
    ++plays_;
}

}  // namespace nest
