#pragma once

#include <functional>
#include <memory>

#include "engine/core/routine.h"
#include "tutorials/sequence/tutorial_hook.h"
#include "tutorials/sequence/tutorial_sequence.h"

namespace nest {

struct SavePieceData;

/// A lesson that a reward begins: once armed it hears every reward the player receives until one it
/// teaches arrives, plays on the board with the way home hidden, and shows the way home again when it
/// closes.
class RewardLessonSequence : public TutorialSequence {
public:
    void ListenForTriggers(int currentStep) override;
    void CloseTutorial() override;

    void AttemptTriggerSequence(const std::shared_ptr<SavePieceData>& pieceData);
    /// Begins the lesson when `pieceData` is the reward it teaches, and stops listening then.
    virtual void TriggerSequence(const std::shared_ptr<SavePieceData>& pieceData) = 0;

protected:
    void StopListening() { trigger_.Drop(); }
    /// Plays step 0 and hides the way home.
    void BeginOnTheBoard();
    /// Begins at once on the board; from the home, once the board shows again, since a task's reward
    /// lands a moment after the completion, when the player may have gone home.
    Routine<> BeginOnceOnTheBoard();
    /// The first step of every reward lesson: the board and its screen are still but for the reward
    /// stack, and card 0 shows; `placed` hears each piece the board adds.
    void OpenOnlyTheRewardStack(std::function<void(BoardPiece&)> placed);

    /// The running step's subscription.
    TutorialHook step_;

private:
    TutorialHook trigger_;
};

}  // namespace nest
