#pragma once

namespace nest {

/// How a generator produces.
enum class ProductionMode : int {
    Free = 0,
    /// One energy a piece.
    Energy = 1,
    /// Spawns by itself on its timer.
    EmptySpace = 2,
};

}  // namespace nest
