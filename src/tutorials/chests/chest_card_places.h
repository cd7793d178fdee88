#pragma once

namespace nest {

// Where the collecting and chest tutorials put their speech cards, in canvas units: over the item
// panel under the board, clear of the advert banner, while they point into the board or at the
// reward stack above it; under the top bar while they point at the item panel.
constexpr float kCardOverPanel = 120;
constexpr float kCardUnderTopBar = 200;

}  // namespace nest
