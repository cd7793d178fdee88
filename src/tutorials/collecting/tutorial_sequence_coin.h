#pragma once

#include <memory>

#include "engine/core/routine.h"
#include "tutorials/sequence/tutorial_hook.h"
#include "tutorials/sequence/tutorial_sequence.h"

namespace nest {

struct SavePieceData;

/// Teaches collecting coins, with a coin reward placed from the reward stack and tapped into the purse.
class TutorialSequenceCoin : public TutorialSequence {
public:
    void ListenForTriggers(int currentStep) override;
    void ChangeStep(int convoNum) override;
    void CloseTutorial() override;

    void AttemptTriggerSequence(const std::shared_ptr<SavePieceData>& pieceData);
    void TriggerSequence(const std::shared_ptr<SavePieceData>& pieceData);
    /// Any piece added: the one placed from the stack, whatever its kind.
    void FinishStep0(BoardPiece& piece);
    /// Any piece removed: collecting takes the coins off the board.
    void FinishStep1(BoardPiece& piece);

private:
    /// At once on the board; from the home, once the board shows again.
    Routine<> BeginOnTheBoard();

    TutorialHook trigger_;
    TutorialHook step_;
};

}  // namespace nest
