#pragma once

#include <memory>

#include "foundation/records/merge_type.h"
#include "tutorials/sequence/tutorial_hook.h"
#include "tutorials/sequence/tutorial_sequence.h"

namespace nest {

class BoardPiece;
struct SavePieceData;

/// Introduces the shop's flash sale on the second task list: the first rare cooler of level 3 made
/// after the task "baby2_35" points at the board's shop button, scrolls the shop to the sale, puts
/// that piece there for free and waits for the player to take it. Complete as soon as it begins.
class TutorialFlashSale : public TutorialSequence {
public:
    static constexpr const char* TaskName = "baby2_35";
    /// The task list it plays on.
    static constexpr int kTaskList = 1;
    static constexpr MergeType kPieceType = MergeType::CoolerItemRare;
    static constexpr int kPieceLevel = 2;
    static constexpr int kSlot = 0;
    static constexpr int kPrice = 0;

    void ListenForTriggers(int currentStep) override;
    void ChangeStep(int convoNum) override;
    void CloseTutorial() override;

    void AttemptTriggerSequence(BoardPiece& piece);
    void TriggerSequence(BoardPiece& piece);
    void FinishStep0();
    void FinishStep2(const std::shared_ptr<SavePieceData>& piece);

private:
    /// The shop closed, or the sale dealt new slots, before the free piece was taken: the shop gets
    /// its input and scrolling back and the lesson ends.
    void Abandon();
    void WatchForAbandon();

    TutorialHook trigger_;
    TutorialHook step_;
    TutorialHook shopClosed_;
    TutorialHook refreshed_;
};

}  // namespace nest
