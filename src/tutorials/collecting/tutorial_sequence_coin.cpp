/*
 * Teaches coins in three steps: a piece is placed from the stack, it is tapped away, and a last
 * card follows. FinishStep0 and FinishStep1 carry the lesson through the board events of the first
 * two steps. Step 2 subscribes to nothing and stays until ChangeStep(3) is called from outside the
 * class.
 */
#include "tutorials/collecting/tutorial_sequence_coin.h"

#include "board/grid/background_tile.h"
#include "board/grid/board.h"
#include "board/pieces/board_piece.h"
#include "foundation/records/save_piece_data.h"

namespace nest {

void TutorialSequenceCoin::TriggerSequence(const std::shared_ptr<SavePieceData>& pieceData) {
    if (!pieceData || pieceData->Type != MergeType::Coins) return;
    StopListening();
    StartRoutine(BeginOnceOnTheBoard());
}

void TutorialSequenceCoin::ChangeStep(int convoNum) {
    currentStep = convoNum;
    Board& board = Board::Instance();
    switch (convoNum) {
        case 0:
            OpenOnlyTheRewardStack([this](BoardPiece& piece) { FinishStep0(piece); });
            OnCompleteStep();
            break;
        case 1:
            DisableBoardPieces();
            if (touchSubject) EnablePieceInput(*touchSubject, true, false);
            HideItem(0);
            ShowItem(1);
            // Only touchSubject takes a tap in this step, so a removal is read as the coins being
            // collected, without checking the piece.
            step_.Set(board.OnRemovePiece, *this, [this](BoardPiece& piece) { FinishStep1(piece); });
            OnCompleteStep();
            break;
        case 2:
            ShowItem(2);
            OnCompleteStep();
            break;
        case 3:
            HideItem(2);
            CloseTutorial();
            break;
        default:
            break;
    }
}

void TutorialSequenceCoin::FinishStep0(BoardPiece& piece) {
    touchSubject = Handle<BoardPiece>(&piece);
    // Emptied before ChangeStep(1), which sets the hook for the removal.
    step_.Drop();
    HideItem(0);
    // A piece without a tile gets no finger, but the lesson still moves on to step 1.
    if (BackgroundTile* tile = piece.MyTile.Get()) {
        ShowTutorialFingerTap(glm::vec2(tile->GetPiecePos()), true, true);
        Board::Instance().SelectBoardTile(tile, true);
    }
    ChangeStep(1);
}

void TutorialSequenceCoin::FinishStep1(BoardPiece& /*piece*/) {
    step_.Drop();
    HideItem(1);
    HideTutorialFingerTap(true);
    ChangeStep(2);
}

}  // namespace nest
