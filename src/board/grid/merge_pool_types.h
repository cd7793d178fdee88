#pragma once

namespace nest {

/// Which pool of display objects a piece is taken from. Stored and compared as an integer.
enum class MergePoolTypes : int {
    Piece = 0,
    Generator = 1,
    Locked = 2,
    Treasure = 3,
    Booster = 4,
};

}  // namespace nest
