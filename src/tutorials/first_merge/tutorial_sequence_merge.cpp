/*
 * Runs the first lesson on merging in nine steps, 0 to 8: conversation, three merges that raise a
 * cooler generator, two spawns from it, a merge of what it spawned, and a task. The dialog's entry
 * changes lead into the early steps, and the FinishStep handlers into steps 3 to 8. Steps 2 to 8
 * wait for a board or task event through the shared hook finish_, so a handler drops it before
 * ChangeStep sets it again. touchSubject carries the piece to be moved from step to step, and
 * Generator the cooler that spawns.
 */
#include "tutorials/first_merge/tutorial_sequence_merge.h"

#include <stdexcept>
#include <vector>

#include "board/board_screen/ui_view_board.h"
#include "board/grid/background_tile.h"
#include "board/grid/board.h"
#include "board/merge/piece_data.h"
#include "board/pieces/board_piece.h"
#include "economy/tasks/task_controller.h"
#include "engine/data/log.h"
#include "foundation/dialogs/ui_view_dialog.h"
#include "foundation/scenes/scene_controller.h"
#include "home/character/facial_expressions.h"
#include "home/character/player_holder.h"
#include "home/sets/home_set.h"
#include "tutorials/controller/tutorial_controller.h"

namespace nest {

namespace {
/// Whether the tile that `piece` stands on holds a cooler generator of `level`.
bool CoolerOnTile(const BoardPiece& piece, int level) {
    // A missing tile, an empty tile or a piece without data counts as no match.
    const BackgroundTile* tile = piece.MyTile.Get();
    const BoardPiece* standing = tile ? tile->BoardPiece.Get() : nullptr;
    return standing && standing->Data && standing->Data->Type == MergeType::CoolerGen &&
           standing->Level == level;
}

/// The piece standing where `piece` stands; null when the tile is gone or empty.
BoardPiece* OnTileOf(const BoardPiece* piece) {
    const BackgroundTile* tile = piece ? piece->MyTile.Get() : nullptr;
    return tile ? tile->BoardPiece.Get() : nullptr;
}
}  // namespace

void TutorialSequenceMerge::ListenForTriggers(int /*currentStep*/) {
    trigger_.Set(Controller().OnSetupComplete, *this, [this] { AttemptTriggerSequence(); });
}

void TutorialSequenceMerge::AttemptTriggerSequence() {
    if (AreAllPrereqsCompleted()) TriggerSequence();
}

void TutorialSequenceMerge::TriggerSequence() {
    trigger_.Drop();
    SceneController::Instance().SetScene(GameScenes::Home);
    BeginSequence(0, true);
}

void TutorialSequenceMerge::HideUIForTutorial() {
    UIViewBoard::Close();
}

void TutorialSequenceMerge::ChangeStep(int convoNum) {
    Board& board = Board::Instance();
    switch (convoNum) {
        case 0: {
            currentStep = 0;
            if (HomeSet* home = SceneController::Instance().HomeSet.Get()) home->SetCameraPosition(false, 0);
            UIViewDialog::ShowDialog(TutorialDialog, 0, 0);
            // Entry numbers are used as step numbers here: entry 1 enters step 1, entry 2 step 2.
            if (UIViewDialog* dialog = UIViewDialog::Instance())
                dialogChange_.Set(dialog->OnDialogChange, *this, [this](int entry) { ChangeStep(entry); });
            OnCompleteStep();
            break;
        }
        case 1: {
            currentStep = 1;
            if (PlayerHolder* holder = PlayerHolder::Registered(); holder && holder->Expressions)
                holder->Expressions->ChangeExpression(Expressions::Cry);
            ShowItem(0);
            OnCompleteStep();
            break;
        }
        case 2: {
            currentStep = 2;
            HideItem(0);
            HideItem(8);
            ShowItem(1);
            // A board screen that opens during this step is closed at once, until FinishStep2
            // drops the hook.
            if (UIViewBoard* screen = UIViewBoard::Instance())
                boardOpened_.Set(screen->OnViewOpened, *this, [this] { HideUIForTutorial(); });
            UIViewDialog::ToggleSkippable(false);
            try {
                touchSubject = board.FindPieceByTag(kStartTag);
            } catch (const std::out_of_range&) {
                // Only a broken start board gets here; the player keeps a playable game.
                LogError("The first merge finds no piece tagged \"{}\" on the board; the tutorial ends",
                         kStartTag);
                // ChangeStep(2) runs inside the dialog's change event, and CloseTutorial drops
                // that hook and closes the dialog, so the closing waits for the next frame.
                StartRoutine(CloseForMissingStart());
                return;
            }
            DisableBoardExcept({touchSubject.Get()});
            DisableBoardUI();
            finish_.Set(board.OnCreateUpgradedPiece, *this,
                        [this](BoardPiece& piece) { FinishStep2(piece); });
            break;
        }
        case 3:
        case 4: {
            currentStep = convoNum;
            DisableBoardExcept({touchSubject.Get()});
            // Step n shows item n - 1 and hides the one before: step 3 hides item 1 and shows item
            // 2, step 4 hides 2 and shows 3.
            HideItem(convoNum - 2);
            ShowItem(convoNum - 1);
            if (convoNum == 3)
                finish_.Set(board.OnCreateUpgradedPiece, *this,
                            [this](BoardPiece& piece) { FinishStep3(piece); });
            else
                finish_.Set(board.OnCreateUpgradedPiece, *this,
                            [this](BoardPiece& piece) { FinishStep4(piece); });
            break;
        }
        case 5:
        case 6: {
            currentStep = convoNum;
            DisableBoardPieces();
            // The generator takes clicks but no drags, so it can spawn and stays where it is.
            if (BoardPiece* generator = Generator.Get()) EnablePieceInput(*generator, true, false);
            HideItem(convoNum - 2);
            ShowItem(convoNum - 1);
            if (convoNum == 5)
                finish_.Set(board.OnSpawnPiece, *this, [this](BoardPiece& piece) { FinishStep5(piece); });
            else
                finish_.Set(board.OnSpawnPiece, *this, [this](BoardPiece& piece) { FinishStep6(piece); });
            break;
        }
        case 7: {
            currentStep = 7;
            DisableBoardPieces();
            // The other way round from steps 5 and 6: the spawned piece can be dragged but not
            // clicked, as this step asks for a merge.
            if (BoardPiece* subject = touchSubject.Get()) EnablePieceInput(*subject, false, true);
            HideItem(5);
            ShowItem(6);
            finish_.Set(board.OnCreateUpgradedPiece, *this,
                        [this](BoardPiece& piece) { FinishStep7(piece); });
            break;
        }
        case 8: {
            currentStep = 8;
            DisableBoardPieces();
            EnableTasks();
            // FinishStep2 has dropped boardOpened_, so HideUIForTutorial does not close the screen
            // again.
            UIViewBoard::Open();
            HideItem(6);
            ShowItem(7);
            UIViewDialog::Close();
            finish_.Set(TaskController::Instance().OnTaskCompleted, *this,
                        [this](const TaskData& task) { FinishStep8(task); });
            break;
        }
        default:
            // The conversation's end (-1) enters no step.
            break;
    }
}

void TutorialSequenceMerge::FinishStep2(BoardPiece& piece) {
    OnCompleteStep();
    boardOpened_.Drop();
    touchSubject = piece;
    // finish_ is still set at this return, so a merge with another result leaves the step waiting
    // for the next one.
    if (!CoolerOnTile(piece, 1)) return;
    UIViewDialog::ShowDialog(TutorialDialog, 3, kEntryDelay);
    finish_.Drop();
    ChangeStep(3);
}

void TutorialSequenceMerge::FinishStep3(BoardPiece& piece) {
    OnCompleteStep();
    touchSubject = piece;
    if (!CoolerOnTile(piece, 2)) return;
    UIViewDialog::ShowDialog(TutorialDialog, 4, kEntryDelay);
    finish_.Drop();
    ChangeStep(4);
}

void TutorialSequenceMerge::FinishStep4(BoardPiece& piece) {
    OnCompleteStep();
    touchSubject = piece;
    if (!CoolerOnTile(piece, kWorkingLevel)) return;
    // CoolerOnTile has just found a piece on this tile, so the result is not null.
    Generator = OnTileOf(&piece);
    // The controller gets an address, not a copy: pacifierGenerator has to live until FinishStep5
    // replaces the pointer or FinishStep6 clears it.
    Controller().NextForcedSpawnGeneratorData = &pacifierGenerator;
    finish_.Drop();
    ChangeStep(5);
}

void TutorialSequenceMerge::FinishStep5(BoardPiece& /*piece*/) {
    OnCompleteStep();
    finish_.Drop();
    if (BoardPiece* generator = Generator.Get(); generator && CoolerOnTile(*generator, kWorkingLevel)) {
        Generator = OnTileOf(generator);
        // Changed between the two spawns, so that step 6 yields a different piece from step 5.
        Controller().NextForcedSpawnGeneratorData = &formulaGenerator;
    }
    ChangeStep(6);
}

void TutorialSequenceMerge::FinishStep6(BoardPiece& piece) {
    OnCompleteStep();
    touchSubject = piece;
    finish_.Drop();
    BoardPiece* generator = Generator.Get();
    if (!generator || !CoolerOnTile(*generator, kWorkingLevel)) return;
    // From here on spawns are no longer forced.
    Controller().NextForcedSpawnGeneratorData = nullptr;
    Generator = {};
    // Entries and steps part here: steps 3 and 4 came with entries 3 and 4, steps 5 and 6 with
    // none, so step 7 speaks entry 5.
    UIViewDialog::ShowDialog(TutorialDialog, 5, kEntryDelay);
    ChangeStep(7);
}

// Any upgraded piece ends this step; its type and level are not tested.
void TutorialSequenceMerge::FinishStep7(BoardPiece& piece) {
    OnCompleteStep();
    touchSubject = piece;
    finish_.Drop();
    ChangeStep(8);
}

void TutorialSequenceMerge::FinishStep8(const TaskData& /*task*/) {
    OnCompleteStep();
    ShowItem(7);
    finish_.Drop();
    CloseTutorial();
}

void TutorialSequenceMerge::CloseTutorial() {
    HideItem(7);
    UIViewDialog::Close();
    // Also reached from step 2 through CloseForMissingStart, so all three hooks are dropped
    // whatever step is running.
    dialogChange_.Drop();
    boardOpened_.Drop();
    finish_.Drop();
    TutorialSequence::CloseTutorial();
    SceneController::Instance().SetScene(GameScenes::Home);
}

Routine<> TutorialSequenceMerge::CloseForMissingStart() {
    co_await NextFrame();
    CloseTutorial();
}

}  // namespace nest
