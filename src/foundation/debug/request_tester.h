#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace nest {

/// Completes every open request card in turn, and ages the player up once none is left, so that a
/// tester runs through the task lists without playing them.
class RequestTester : public Component {
public:
    /// The pause between two cards, and while the new room loads.
    static constexpr float kStepSeconds = 0.1f;
    /// The pause around a change of set, so that its iris has ended.
    static constexpr float kSetSeconds = 1.0f;

    /// With no card left, age up into the next room before going on.
    bool AllowAgeUp = true;

    void RunTaskCheck();

private:
    static Routine<> TaskCheck(Handle<RequestTester> self);
};

}  // namespace nest
