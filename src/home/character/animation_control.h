#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace nest {

class Animator;

/// The character model's animation: an idle that always plays and a short lively fidget fired by
/// the trigger "Fidget" on the model's animator, or on each of several animators when given.
class AnimationControl : public Component {
public:
    static constexpr std::string_view kFidgetTrigger = "Fidget";

    /// The model's own animator, taken before its first frame.
    Handle<nest::Animator> Animator;
    /// Animators to fire instead of the own one; may be empty.
    std::vector<Handle<nest::Animator>> Animators;

    void PlayFidget();

protected:
    void Awake() override;
};

}  // namespace nest
