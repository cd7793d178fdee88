#pragma once

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "tutorials/sequence/tutorial_hook.h"
#include "tutorials/sequence/tutorial_sequence.h"

namespace nest {

class RectTransform;
struct TaskData;

/// Introduces the merge-chain screen when the task "baby_11" opens: darkens the board around that
/// task's card, explains, then points at the card until the player opens the chain from it. Marked
/// complete only when it closes, so a restart before then plays it again at the next unlock.
class TutorialSequenceItemInfo : public TutorialSequence {
public:
    static constexpr const char* TaskToTrigger = "baby_11";
    /// From the unlock to the first look at the card: the new card has grown in and the row settled.
    static constexpr float kShowDelay = 1.9f;
    /// The mask is placed a moment after the board is blocked, once the item is laid out.
    static constexpr float kMaskDelay = 0.01f;

    /// The card of "baby_11" on the board.
    Handle<RectTransform> TaskUI;

    void ListenForTriggers(int currentStep) override;
    void ChangeStep(int convoNum) override;
    void CloseTutorial() override;
    void UnRegisterEvents() override;

    void AttemptTriggerSequence(const TaskData* task);
    void TriggerSequence();
    void FinishStep1();

private:
    static Routine<> DelayShow(Handle<TutorialSequenceItemInfo> self);
    /// Step 1 leaves the board's screen working, so the player may go home: the card, the finger
    /// and its mask belong to the board, and step aside while the home shows.
    static Routine<> PointOnlyOnTheBoard(Handle<TutorialSequenceItemInfo> self);
    void ShowCard();

    TutorialHook trigger_;
    TutorialHook step_;
};

}  // namespace nest
