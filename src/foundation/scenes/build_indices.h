#pragma once

namespace nest {

/// The game's engine scenes by build index.
inline constexpr int kLogoScene = 0;
inline constexpr int kLoadingScene = 1;
inline constexpr int kMainScene = 2;
inline constexpr int kEventBoardScene = 3;

}  // namespace nest
