#pragma once

#include "engine/data/record.h"

namespace nest {

/// How bubble pieces behave (design data; the A/B settings choose two of the values).
struct BubbleData {
    /// Seconds a bubble stays on the board before it pops.
    float BubbleTime = 120;
    /// Gem price at or below which the item panel offers opening a bubble by video.
    int GemToRV = 10;
    /// Least seconds between two bubbles.
    float BubbleDelay = 30;
    /// Minutes after a rewarded bubble was opened before the next may appear.
    int MinsToRVBubble = 5;

    NEST_RECORD(BubbleTime, GemToRV, BubbleDelay, MinsToRVBubble)
};

}  // namespace nest
