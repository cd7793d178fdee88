#pragma once

namespace nest {

/// How far the player has come through the energy flash-sale offers.
enum class EnergySaleStatus : int {
    Fresh = 0,
    StarterShown = 1,
    StarterPurchased = 2,
    SuperShown = 3,
    SuperPurchased = 4,
    UltraShown = 5,
    UltraPurchased = 6,
};

}  // namespace nest
