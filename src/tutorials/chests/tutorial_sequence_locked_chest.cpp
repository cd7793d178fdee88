/*
 * Takes the player through placing a tagged chest, selecting it and unlocking it from the item
 * panel. A matching reward is kept and starts a wait for the board; ChangeStep then sets up each
 * step, and a handler drops the step's subscription, hides its card and moves on. touchSubject,
 * filled as step 0 ends, tells step 1 which piece may still be tapped. A second subscription,
 * free_, runs beside step_ because the start and the end of the unlock are separate events.
 */
#include "tutorials/chests/tutorial_sequence_locked_chest.h"

#include "board/board_screen/ui_view_board.h"
#include "board/chests/treasure_piece.h"
#include "board/grid/background_tile.h"
#include "board/grid/board.h"
#include "board/info_panel/item_info_panel.h"
#include "board/merge/merge_piece_controller.h"
#include "economy/rewards/reward_controller.h"
#include "foundation/records/save_piece_data.h"
#include "tutorials/chests/reward_stack_point.h"
#include "tutorials/chests/while_home_shows.h"

namespace nest {

namespace {
ItemInfoPanel* InfoPanel() {
    UIViewBoard* board = UIViewBoard::Instance();
    return board ? board->GetItemInfoPanel() : nullptr;
}
}  // namespace

void TutorialSequenceLockedChest::TriggerSequence(const std::shared_ptr<SavePieceData>& pieceData) {
    if (!pieceData || pieceData->Tag != kTag) return;
    lockedChestPieceData = pieceData;
    // Dropped before the wait, not at the begin: a second matching reward during the wait would
    // start a second routine.
    StopListening();
    StartRoutine(WaitForBoard());
}

Routine<> TutorialSequenceLockedChest::WaitForBoard() {
    co_await WhileHomeShows();
    while (Board::Instance().IsBoardFull(nullptr)) co_await NextFrame();
    co_await Seconds(kBeginDelay);
    // The player may have gone home during the pause; begun there it would hide the way back.
    co_await WhileHomeShows();
    BeginOnTheBoard();
}

void TutorialSequenceLockedChest::ChangeStep(int convoNum) {
    currentStep = convoNum;
    Board& board = Board::Instance();
    switch (convoNum) {
        case 0:
            // Other rewards may lie above the chest, and placing those would not end the step,
            // since FinishStep0 ignores pieces without the tag.
            if (lockedChestPieceData) RewardController::Instance().PromoteToTopOfStack(*lockedChestPieceData);
            OpenOnlyTheRewardStack([this](BoardPiece& piece) { FinishStep0(piece); });
            ShowTutorialFingerTap(RewardStackPoint(), false, true);
            OnCompleteStep();
            break;
        case 1:
            DisableBoardPieces();
            // Clicks on, drags off. It has to follow DisableBoardPieces, which would shut this
            // piece off again.
            if (touchSubject) EnablePieceInput(*touchSubject, true, false);
            ShowItem(1);
            step_.Set(board.OnSelected, *this, [this](BackgroundTile* selected) { FinishStep1(selected); });
            OnCompleteStep();
            break;
        case kUnlockStep:
            // Step 0 stilled the whole board screen, so the panel must be woken before its unlock
            // button can be used.
            EnableInfoPanel();
            DisableBoardPieces();
            ShowItem(2);
            step_.Set(MergePieceController::Instance().OnTreasureEndUnlock, *this,
                      [this](TreasurePiece& piece) { FinishStep2(piece); });
            OnCompleteStep();
            break;
        case 3:
            HideItem(2);
            HideTutorialFingerTap(true);
            CloseTutorial();
            break;
        default:
            break;
    }
}

void TutorialSequenceLockedChest::FinishStep0(BoardPiece& piece) {
    if (piece.Tag != kTag) return;
    touchSubject = Handle<BoardPiece>(&piece);
    // Must precede ChangeStep(1), which puts its own subscription into the same hook; dropped
    // afterwards, step 1 would never hear the selection.
    step_.Drop();
    HideItem(0);
    if (BackgroundTile* tile = piece.MyTile.Get())
        ShowTutorialFingerTap(glm::vec2(tile->GetPiecePos()), true, true);
    ChangeStep(1);
}

void TutorialSequenceLockedChest::FinishStep1(BackgroundTile* /*selected*/) {
    step_.Drop();
    HideItem(1);
    StartRoutine(PointAtOpenButton());
    // Kept apart from step_, which ChangeStep(2) fills with the end of the unlock.
    free_.Set(MergePieceController::Instance().OnTreasureStartUnlock, *this,
              [this](TreasurePiece& piece) { SetCostFree(piece); });
    ChangeStep(2);
}

Routine<> TutorialSequenceLockedChest::PointAtOpenButton() {
    // The panel has just been rebuilt for the chest; its buttons take their places in the next
    // frame's layout.
    co_await NextFrame();
    // FinishStep1 starts this routine while currentStep is still 1, so the check belongs after the
    // pause, when ChangeStep(2) has run.
    if (currentStep != kUnlockStep) co_return;
    if (const ItemInfoPanel* panel = InfoPanel())
        ShowTutorialFingerTap(glm::vec2(panel->GetOpenButtonPos()), false, true);
}

void TutorialSequenceLockedChest::SetCostFree(TreasurePiece& /*piece*/) {
    if (ItemInfoPanel* panel = InfoPanel()) panel->MakeTreasureFree();
    // One start uses up the gift; chests unlocked later keep their price.
    free_.Drop();
}

void TutorialSequenceLockedChest::FinishStep2(TreasurePiece& /*piece*/) {
    step_.Drop();
    HideItem(2);
    HideTutorialFingerTap(true);
    CloseTutorial();
}

void TutorialSequenceLockedChest::CloseTutorial() {
    // If the lesson closes before an unlock has started, free_ is still set and would make a later
    // chest free.
    free_.Drop();
    RewardLessonSequence::CloseTutorial();
}

}  // namespace nest
