#pragma once

#include <memory>

#include "tutorials/chests/reward_lesson_sequence.h"

namespace nest {

/// Teaches the chest that opens with a tap, with the reward tagged "tut_1" placed from the reward stack.
class TutorialSequenceUnlockedChest : public RewardLessonSequence {
public:
    static constexpr const char* kTag = "tut_1";

    void ChangeStep(int convoNum) override;
    void CloseTutorial() override;
    void TriggerSequence(const std::shared_ptr<SavePieceData>& pieceData) override;
    /// The chest placed from the stack; other pieces leave the step waiting.
    void FinishStep0(BoardPiece& piece);
    /// Whatever the chest gives.
    void FinishStep1(BoardPiece& piece);
};

}  // namespace nest
