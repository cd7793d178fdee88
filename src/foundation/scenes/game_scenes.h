#pragma once

namespace nest {

/// The sets of the main scene; exactly one is visible at a time.
enum class GameScenes { Home = 0, Board = 1, Flip = 2, Daydream = 3, Vacation = 4 };

}  // namespace nest
