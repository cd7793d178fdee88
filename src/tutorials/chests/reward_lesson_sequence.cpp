/*
 * Common ground for lessons that a received reward sets off. The reward event passes through the
 * prerequisite check to TriggerSequence; the other methods begin the lesson, narrow the board to
 * the reward stack and restore the home's button at the end.
 */
#include "tutorials/chests/reward_lesson_sequence.h"

#include "board/grid/board.h"
#include "economy/rewards/reward_controller.h"
#include "foundation/hud/ui_view_home.h"
#include "tutorials/chests/while_home_shows.h"

namespace nest {

void RewardLessonSequence::ListenForTriggers(int /*currentStep*/) {
    trigger_.Set(
        RewardController::Instance().OnRewardRecieved, *this,
        [this](const std::shared_ptr<SavePieceData>& pieceData) { AttemptTriggerSequence(pieceData); });
}

void RewardLessonSequence::AttemptTriggerSequence(const std::shared_ptr<SavePieceData>& pieceData) {
    if (AreAllPrereqsCompleted()) TriggerSequence(pieceData);
}

void RewardLessonSequence::BeginOnTheBoard() {
    BeginSequence(0, true);
    if (UIViewHome* home = UIViewHome::Instance()) home->HideToBoardButton();
}

Routine<> RewardLessonSequence::BeginOnceOnTheBoard() {
    // Suspends before anything has begun, so the sequence does not start while the home is up.
    co_await WhileHomeShows();
    BeginOnTheBoard();
}

void RewardLessonSequence::OpenOnlyTheRewardStack(std::function<void(BoardPiece&)> placed) {
    DisableBoardUI();
    DisableBoardPieces();
    // Comes after the two blocking calls, so that the reward stack is left usable.
    EnableReward();
    ShowItem(0);
    step_.Set(Board::Instance().OnAddPiece, *this, std::move(placed));
}

void RewardLessonSequence::CloseTutorial() {
    step_.Drop();
    // Undoes the hiding done in BeginOnTheBoard.
    if (UIViewHome* home = UIViewHome::Instance()) home->ShowToBoardButton();
    TutorialSequence::CloseTutorial();
}

}  // namespace nest
