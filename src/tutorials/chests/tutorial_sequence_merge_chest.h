#pragma once

#include <memory>

#include "engine/core/routine.h"
#include "tutorials/chests/reward_lesson_sequence.h"
#include "tutorials/sequence/tutorial_hook.h"

namespace nest {

struct SavePieceData;

/// Teaches that chests merge, with the first wooden chest received on the board screen, once a
/// pending interstitial and its offer have passed.
class TutorialSequenceMergeChest : public RewardLessonSequence {
public:
    /// The pause between the last wait and the begin.
    static constexpr double kBeginDelay = 0.5;
    /// The pause between the chest's arrival and step 1.
    static constexpr double kStepDelay = 0.1;
    /// The lifetime interstitial count at which the next interstitial is waited for.
    static constexpr int kIntersBeforeWait = 1;

    /// True while the begin waits for an interstitial to be dismissed.
    bool AdDelay = false;

    void ChangeStep(int convoNum) override;
    void TriggerSequence(const std::shared_ptr<SavePieceData>& pieceData) override;
    void OnInterDismissed();
    /// Any piece added: the chest from the stack.
    void FinishStep0(BoardPiece& piece);

private:
    Routine<> WaitForBoard();
    Routine<> DelayStepChange();

    TutorialHook advert_;
};

}  // namespace nest
