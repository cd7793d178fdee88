/*
 * Fires the fidget trigger on the listed animators, skipping empty handles, or on the object's own
 * animator, fetched at Awake, when none are listed.
 */
#include "home/character/animation_control.h"

#include "engine/tween/animator.h"

namespace nest {

void AnimationControl::Awake() {
    Animator = GetComponent<nest::Animator>();
}

void AnimationControl::PlayFidget() {
    if (Animators.empty()) {
        if (Animator) Animator->SetTrigger(kFidgetTrigger);
        return;
    }
    for (const Handle<nest::Animator>& animator : Animators)
        if (animator) animator->SetTrigger(kFidgetTrigger);
}

}  // namespace nest
