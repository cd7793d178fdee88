#pragma once

#include "foundation/audio/haptic_type.h"

namespace nest {

/// The game's one way to vibrate: obeys the player's vibration setting and drops requests that come
/// while the window after the previous vibration is open.
class HapticController {
public:
    /// Seconds of the window after a tap, flip or purchase; merges and reward animations pass 0.2.
    static constexpr float kDefaultWait = 0.1f;

    /// Vibrates with `type` unless vibration is off or the window of an earlier vibration is open;
    /// then keeps further requests out for `waitNext` seconds of game time. `interupt` first stops
    /// whatever vibrates, even when the request is then dropped.
    static void Haptic(HapticType type = HapticType::Light, float waitNext = kDefaultWait,
                       bool interupt = false);
    /// Whether the window after a vibration is open.
    static bool IsWaiting();
};

}  // namespace nest
