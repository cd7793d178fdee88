#pragma once

#include <glm/glm.hpp>

#include "tutorials/sequence/tutorial_hook.h"
#include "tutorials/sequence/tutorial_sequence.h"

namespace nest {

/// Teaches collecting energy, with the first energy piece that reaches the board tapped into the counter.
class TutorialSequenceCollectEnergy : public TutorialSequence {
public:
    /// Where the energy piece stands, a world position taken at the trigger.
    glm::vec3 energyPos{0, 0, 0};

    void ListenForTriggers(int currentStep) override;
    void ChangeStep(int convoNum) override;
    void CloseTutorial() override;

    void AttemptTriggerSequence(BoardPiece& piece);
    void TriggerSequence(BoardPiece& piece);
    /// Any change of energy, of any cause and amount.
    void FinishStep0(int amount, int newTotal);

private:
    TutorialHook trigger_;
    TutorialHook step_;
};

}  // namespace nest
