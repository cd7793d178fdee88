#pragma once

#include "tutorials/sequence/tutorial_hook.h"
#include "tutorials/sequence/tutorial_sequence.h"

namespace nest {

class UpgradeData;

/// The first age-up: when a purchase completes the room, two messages, then the home blocked but for
/// its age-up button, pointed at until the age-up screen opens. Marked complete as it begins.
class TutorialSequenceAgeUp : public TutorialSequence {
public:
    void ListenForTriggers(int currentStep) override;
    void ChangeStep(int convoNum) override;
    void CloseTutorial() override;

    void AttemptTriggerSequence(UpgradeData& data);
    /// Begins only when the room is complete; the upgrade itself does not matter.
    void TriggerSequence(UpgradeData& data);
    void FinishStep2();

private:
    TutorialHook trigger_;
    TutorialHook step_;
    TutorialHook levelUp_;
};

}  // namespace nest
