#pragma once

#include "engine/core/component.h"

namespace nest {

/// A hand drawn over the game that follows the pointer and squeezes while it presses, so that a
/// screen recording shows where the tester taps. Sits on a UI object anchored at its canvas's
/// lower-left corner.
class DebugHandController : public Component {
public:
    /// The share of the way to the pointer covered per second.
    static constexpr float kFollowRate = 10.0f;
    static constexpr float kPressedScale = 0.85f;
    static constexpr float kPressSeconds = 0.15f;

protected:
    void Update() override;
};

}  // namespace nest
