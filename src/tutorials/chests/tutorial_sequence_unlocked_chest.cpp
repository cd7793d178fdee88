#include "tutorials/chests/tutorial_sequence_unlocked_chest.h"

#include "board/grid/background_tile.h"
#include "board/grid/board.h"
#include "board/pieces/board_piece.h"
#include "economy/rewards/reward_controller.h"
#include "foundation/hud/ui_view_home.h"
#include "foundation/records/save_piece_data.h"
#include "tutorials/chests/reward_stack_point.h"
#include "tutorials/chests/while_home_shows.h"

namespace nest {

void TutorialSequenceUnlockedChest::ListenForTriggers(int /*currentStep*/) {
    trigger_.Set(
        RewardController::Instance().OnRewardRecieved, *this,
        [this](const std::shared_ptr<SavePieceData>& pieceData) { AttemptTriggerSequence(pieceData); });
}

void TutorialSequenceUnlockedChest::AttemptTriggerSequence(const std::shared_ptr<SavePieceData>& pieceData) {
    if (AreAllPrereqsCompleted()) TriggerSequence(pieceData);
}

void TutorialSequenceUnlockedChest::TriggerSequence(const std::shared_ptr<SavePieceData>& pieceData) {
    if (!pieceData || pieceData->Tag != kTag) return;
    trigger_.Drop();
    StartRoutine(BeginOnTheBoard());
}

Routine<> TutorialSequenceUnlockedChest::BeginOnTheBoard() {
    // A task's reward lands a moment after the completion, when the player may have gone home.
    co_await WhileHomeShows();
    BeginSequence(0, true);
    if (UIViewHome* home = UIViewHome::Instance()) home->HideToBoardButton();
}

void TutorialSequenceUnlockedChest::ChangeStep(int convoNum) {
    currentStep = convoNum;
    switch (convoNum) {
        case 0:
            DisableBoardUI();
            DisableBoardPieces();
            EnableReward();
            ShowItem(0);
            ShowTutorialFingerTap(RewardStackPoint(), false, true);
            step_.Set(Board::Instance().OnAddPiece, *this, [this](BoardPiece& piece) { FinishStep0(piece); });
            OnCompleteStep();
            break;
        case 1:
            DisableBoardPieces();
            if (touchSubject) EnablePieceInput(*touchSubject, true, false);
            ShowItem(1);
            step_.Set(Board::Instance().OnAddPiece, *this, [this](BoardPiece& piece) { FinishStep1(piece); });
            OnCompleteStep();
            break;
        default:
            break;
    }
}

void TutorialSequenceUnlockedChest::FinishStep0(BoardPiece& piece) {
    if (piece.Tag != kTag) return;
    touchSubject = Handle<BoardPiece>(&piece);
    HideItem(0);
    step_.Drop();
    if (BackgroundTile* tile = piece.MyTile.Get()) {
        ShowTutorialFingerTap(glm::vec2(tile->GetPiecePos()), true, true);
        Board::Instance().SelectBoardTile(tile, true);
    }
    ChangeStep(1);
}

void TutorialSequenceUnlockedChest::FinishStep1(BoardPiece& /*piece*/) {
    step_.Drop();
    HideTutorialFingerTap(true);
    CloseTutorial();
}

void TutorialSequenceUnlockedChest::CloseTutorial() {
    step_.Drop();
    HideItem(1);
    if (UIViewHome* home = UIViewHome::Instance()) home->ShowToBoardButton();
    TutorialSequence::CloseTutorial();
}

}  // namespace nest
