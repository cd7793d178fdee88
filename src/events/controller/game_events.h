#pragma once

namespace nest {

/// The live event kinds. Stored as integers.
enum class GameEvents : int {
    None = 0,
    Flip = 1,
    HomeAlone = 2,
    SeasonalEvent = 3,
};

}  // namespace nest
