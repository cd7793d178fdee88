#pragma once

#include <memory>

#include "engine/core/routine.h"
#include "tutorials/sequence/tutorial_hook.h"
#include "tutorials/sequence/tutorial_sequence.h"

namespace nest {

struct SavePieceData;

/// Teaches the chest that opens with a tap, with the reward tagged "tut_1" placed from the reward stack.
class TutorialSequenceUnlockedChest : public TutorialSequence {
public:
    static constexpr const char* kTag = "tut_1";

    void ListenForTriggers(int currentStep) override;
    void ChangeStep(int convoNum) override;
    void CloseTutorial() override;

    void AttemptTriggerSequence(const std::shared_ptr<SavePieceData>& pieceData);
    void TriggerSequence(const std::shared_ptr<SavePieceData>& pieceData);
    /// The chest placed from the stack; other pieces leave the step waiting.
    void FinishStep0(BoardPiece& piece);
    /// Whatever the chest gives.
    void FinishStep1(BoardPiece& piece);

private:
    /// At once on the board; from the home, once the board shows again.
    Routine<> BeginOnTheBoard();

    TutorialHook trigger_;
    TutorialHook step_;
};

}  // namespace nest
