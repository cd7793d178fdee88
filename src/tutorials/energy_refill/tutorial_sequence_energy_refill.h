#pragma once

#include "engine/core/routine.h"
#include "tutorials/sequence/tutorial_hook.h"
#include "tutorials/sequence/tutorial_sequence.h"

namespace nest {

/// Unlocks energy refills the first time the player runs short on the main board: points at the
/// energy counter, waits for the refill screen, points at its free first refill and, when the energy
/// changes, allows refills for good. Marked complete only when it closes.
class TutorialSequenceEnergyRefill : public TutorialSequence {
public:
    /// The refill screen pops in first; the finger waits for it to stand still.
    static constexpr float kRefillButtonDelay = 1.5f;

    void ListenForTriggers(int currentStep) override;
    void ChangeStep(int convoNum) override;
    void CloseTutorial() override;

    void AttemptTriggerSequence(int requestedEnergy, int currentEnergy);
    void TriggerSequence();
    void FinishStep1();
    void FinishStep2(int changeAmt, int newTotal);
    /// Starts `PointToFirstRefillButton` on this object.
    void PointToFirstRefillButtonAfterDelay(float delaySet);

private:
    static Routine<> PointToFirstRefillButton(Handle<TutorialSequenceEnergyRefill> self, float delaySet);

    TutorialHook trigger_;
    TutorialHook step_;
};

}  // namespace nest
