#pragma once

namespace nest {

/// How bubble pieces behave; the A/B settings choose the values.
struct BubbleData {
    /// Seconds a bubble piece stays on the board before it pops.
    float BubbleTime = 120;
    /// Minutes after a rewarded bubble before the next may appear.
    int MinsToRVBubble = 5;
};

}  // namespace nest
