/*
 * Leads the player to place a tagged chest and then tap it open. Both steps end when a piece is
 * added to the board: first the chest itself, then what it gives. touchSubject carries the chest
 * from one step to the next, where it is the one piece that still takes a tap.
 */
#include "tutorials/chests/tutorial_sequence_unlocked_chest.h"

#include "board/grid/background_tile.h"
#include "board/grid/board.h"
#include "board/pieces/board_piece.h"
#include "foundation/records/save_piece_data.h"
#include "tutorials/chests/reward_stack_point.h"

namespace nest {

void TutorialSequenceUnlockedChest::TriggerSequence(const std::shared_ptr<SavePieceData>& pieceData) {
    if (!pieceData || pieceData->Tag != kTag) return;
    StopListening();
    StartRoutine(BeginOnceOnTheBoard());
}

void TutorialSequenceUnlockedChest::ChangeStep(int convoNum) {
    currentStep = convoNum;
    switch (convoNum) {
        case 0:
            OpenOnlyTheRewardStack([this](BoardPiece& piece) { FinishStep0(piece); });
            ShowTutorialFingerTap(RewardStackPoint(), false, true);
            OnCompleteStep();
            break;
        case 1:
            DisableBoardPieces();
            if (touchSubject) EnablePieceInput(*touchSubject, true, false);
            ShowItem(1);
            // A piece landing now is the sign that the chest was opened, so the handler does not
            // look at which piece it is.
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
    // Step 1 listens through the same hook, so it is emptied before ChangeStep(1) fills it again.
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
    // Hidden here and not in FinishStep1, so that the card goes however the lesson is closed.
    HideItem(1);
    RewardLessonSequence::CloseTutorial();
}

}  // namespace nest
