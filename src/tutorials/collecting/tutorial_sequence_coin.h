#pragma once

#include <memory>

#include "tutorials/chests/reward_lesson_sequence.h"

namespace nest {

/// Teaches collecting coins, with a coin reward placed from the reward stack and tapped into the purse.
class TutorialSequenceCoin : public RewardLessonSequence {
public:
    void ChangeStep(int convoNum) override;
    void TriggerSequence(const std::shared_ptr<SavePieceData>& pieceData) override;
    /// Any piece added: the one placed from the stack, whatever its kind.
    void FinishStep0(BoardPiece& piece);
    /// Any piece removed: collecting takes the coins off the board.
    void FinishStep1(BoardPiece& piece);
};

}  // namespace nest
