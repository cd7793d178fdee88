/*
 * Starts from a piece landing on the board, not from a reward. The first energy piece that stands
 * on a tile once the prerequisites are completed begins step 0, which ends with a change of
 * energy. Steps 1 and 2 are cards that wait for ChangeStep from outside the class. The home's
 * button to the board is hidden at the begin and shown again by CloseTutorial.
 */
#include "tutorials/collecting/tutorial_sequence_collect_energy.h"

#include "board/grid/background_tile.h"
#include "board/grid/board.h"
#include "board/merge/piece_data.h"
#include "board/pieces/board_piece.h"
#include "economy/energy/energy_manager.h"
#include "foundation/hud/ui_view_home.h"

namespace nest {

void TutorialSequenceCollectEnergy::ListenForTriggers(int /*currentStep*/) {
    trigger_.Set(Board::Instance().OnAddPiece, *this,
                 [this](BoardPiece& piece) { AttemptTriggerSequence(piece); });
}

void TutorialSequenceCollectEnergy::AttemptTriggerSequence(BoardPiece& piece) {
    // Asked for each piece and not when listening starts, so prerequisites completed later still
    // count for the next energy piece.
    if (AreAllPrereqsCompleted()) TriggerSequence(piece);
}

void TutorialSequenceCollectEnergy::TriggerSequence(BoardPiece& piece) {
    if (!piece.Data || piece.Data->Type != MergeType::Energy || !piece.MyTile) return;
    // Reached by a fitting piece only; the others leave the listener armed.
    trigger_.Drop();
    touchSubject = Handle<BoardPiece>(&piece);
    // Copied now, so step 0 can point at the place without needing the piece or its tile again.
    energyPos = piece.MyTile->GetPiecePos();
    Board::Instance().SelectBoardTile(piece.MyTile.Get(), true);
    BeginSequence(0, true);
    if (UIViewHome* home = UIViewHome::Instance()) home->HideToBoardButton();
}

void TutorialSequenceCollectEnergy::ChangeStep(int convoNum) {
    currentStep = convoNum;
    switch (convoNum) {
        case 0:
            DisableBoardUI();
            DisableBoardPieces();
            if (touchSubject) EnablePieceInput(*touchSubject, true, false);
            ShowItem(0);
            ShowTutorialFingerTap(glm::vec2(energyPos), true, true);
            step_.Set(EnergyManager::OnEnergyChanged(), *this,
                      [this](int amount, int newTotal) { FinishStep0(amount, newTotal); });
            OnCompleteStep();
            break;
        case 1:
            // Takes back the exception step 0 made for the energy piece.
            DisableBoardPieces();
            ShowItem(1);
            OnCompleteStep();
            break;
        case 2:
            HideItem(1);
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

void TutorialSequenceCollectEnergy::FinishStep0(int /*amount*/, int /*newTotal*/) {
    step_.Drop();
    HideItem(0);
    HideTutorialFingerTap(true);
    ChangeStep(1);
}

void TutorialSequenceCollectEnergy::CloseTutorial() {
    // Closed during step 0, the lesson would otherwise still hear the next change of energy, and
    // FinishStep0 would show step 1.
    step_.Drop();
    if (UIViewHome* home = UIViewHome::Instance()) home->ShowToBoardButton();
    TutorialSequence::CloseTutorial();
}

}  // namespace nest
