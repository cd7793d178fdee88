#pragma once

namespace nest {

/// How the board set shares the 1080-unit-wide canvas (whose height follows the screen's shape) between
/// the screens and the board itself. The board's camera fits the board, frame included, into the band
/// left between the top and bottom bands, as large as that band and the side margins allow.
namespace board_screen {

/// The top bar with its three counters, then the strip of task cards, from the top of the safe area.
inline constexpr float kTopBarHeight = 170;
inline constexpr float kTaskStripHeight = 390;
inline constexpr float kTopBand = kTopBarHeight + kTaskStripHeight;
/// The item panel with the storage and reward-stack buttons beside it, from the bottom of the safe area.
inline constexpr float kBottomBand = 380;
/// Kept free on each side of the board's frame.
inline constexpr float kSideMargin = 16;

}  // namespace board_screen
}  // namespace nest
