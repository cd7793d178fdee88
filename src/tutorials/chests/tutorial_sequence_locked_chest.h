#pragma once

#include <memory>

#include "engine/core/routine.h"
#include "tutorials/chests/reward_lesson_sequence.h"
#include "tutorials/sequence/tutorial_hook.h"

namespace nest {

class BackgroundTile;
class TreasurePiece;
struct SavePieceData;

/// Teaches the timed chest, with the reward tagged "tut_2": placed from the stack, its unlock started
/// from the item panel and, free this once, ended there at once.
class TutorialSequenceLockedChest : public RewardLessonSequence {
public:
    static constexpr const char* kTag = "tut_2";
    /// The pause between a free board and the begin.
    static constexpr double kBeginDelay = 0.5;
    /// The step that waits for the unlock from the item panel.
    static constexpr int kUnlockStep = 2;

    /// The reward that triggered it; step 0 puts it on top of the stack.
    std::shared_ptr<SavePieceData> lockedChestPieceData;

    void ChangeStep(int convoNum) override;
    void CloseTutorial() override;
    void TriggerSequence(const std::shared_ptr<SavePieceData>& pieceData) override;
    /// The unlock just started costs nothing to finish.
    void SetCostFree(TreasurePiece& piece);
    /// The chest placed from the stack; other pieces leave the step waiting.
    void FinishStep0(BoardPiece& piece);
    /// Any selection, a cleared one too.
    void FinishStep1(BackgroundTile* selected);
    void FinishStep2(TreasurePiece& piece);

private:
    /// Waits for the board set and a free tile, so that the chest has somewhere to go.
    Routine<> WaitForBoard();
    /// The finger and mask on the item panel's action button, once the panel has laid it out.
    Routine<> PointAtOpenButton();

    TutorialHook free_;
};

}  // namespace nest
