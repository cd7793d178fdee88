#pragma once

#include "engine/core/routine.h"
#include "tutorials/sequence/tutorial_hook.h"
#include "tutorials/sequence/tutorial_sequence.h"

namespace nest {

/// Sends the player from the board to the home by pointing at the board's go-home button; it ends
/// when the home screen opens by any route.
class TutorialSequenceGoToMeta : public TutorialSequence {
public:
    void ListenForTriggers(int currentStep) override;
    void ChangeStep(int convoNum) override;
    void CloseTutorial() override;

    void AttemptTriggerSequence();
    void TriggerSequence();

private:
    Routine<> PointAtHomeButton();

    TutorialHook afterSequence_;
    TutorialHook afterSetup_;
    TutorialHook homeOpened_;
};

}  // namespace nest
