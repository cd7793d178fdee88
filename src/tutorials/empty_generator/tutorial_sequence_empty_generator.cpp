/*
 * Starts when a generator on the board runs empty and leads the player through two steps: tap that
 * generator again, then use the item panel's speed-up. TriggerSequence keeps the generator in
 * touchSubject and begins at step 0, FinishStep0 leads to step 1 and FinishStep1 closes. Both
 * steps wait on the same hook, step_, so it has to be dropped before the next step sets it.
 */
#include "tutorials/empty_generator/tutorial_sequence_empty_generator.h"

#include "board/board_screen/ui_view_board.h"
#include "board/generators/generator_piece.h"
#include "board/grid/background_tile.h"
#include "board/grid/board.h"
#include "board/info_panel/item_info_panel.h"
#include "foundation/hud/ui_view_home.h"

namespace nest {

namespace {
ItemInfoPanel* InfoPanel() {
    UIViewBoard* screen = UIViewBoard::Instance();
    return screen ? screen->GetItemInfoPanel() : nullptr;
}
}  // namespace

void TutorialSequenceEmptyGenerator::ListenForTriggers(int /*currentStep*/) {
    // Stays set while prerequisites are missing, so each later empty generator is another chance
    // to start.
    trigger_.Set(Board::Instance().OnGeneratorIsEmpty, *this,
                 [this](GeneratorPiece& generator) { AttemptTriggerSequence(generator); });
}

void TutorialSequenceEmptyGenerator::AttemptTriggerSequence(GeneratorPiece& generatorPiece) {
    if (AreAllPrereqsCompleted()) TriggerSequence(generatorPiece);
}

void TutorialSequenceEmptyGenerator::TriggerSequence(GeneratorPiece& generatorPiece) {
    touchSubject = Handle<BoardPiece>(&generatorPiece);
    // Dropped before the sequence begins, so a second generator running out cannot start it again.
    trigger_.Drop();
    if (UIViewHome* home = UIViewHome::Instance()) home->HideToBoardButton();
    if (ItemInfoPanel* panel = InfoPanel()) panel->MakeRefillFree();
    // The tile gives the spot where there is one, so a piece that is off its tile at this moment
    // does not mislead the finger.
    const BackgroundTile* tile = generatorPiece.MyTile.Get();
    const glm::vec3 spot = tile ? tile->GetTransform().Position() : generatorPiece.GetTransform().Position();
    ShowTutorialFingerTap(glm::vec2(spot), true, true);
    BeginSequence(0, true);
}

void TutorialSequenceEmptyGenerator::ChangeStep(int convoNum) {
    currentStep = convoNum;
    UIViewBoard* screen = UIViewBoard::Instance();
    Board& board = Board::Instance();
    switch (convoNum) {
        case 0:
            // All pieces are blocked first; the routine gives input back to the subject alone,
            // after 1 second.
            DisableBoardPieces();
            EnableGeneratorAfterDelay(kGeneratorClickDelay);
            ShowItem(0);
            step_.Set(board.OnEmptyGeneratorTapped, *this,
                      [this](GeneratorPiece& generator) { FinishStep0(generator); });
            if (screen) screen->DisableUI();
            OnCompleteStep();
            break;
        case 1: {
            DisableBoardPieces();
            ShowItem(1);
            ItemInfoPanel* panel = InfoPanel();
            ShowTutorialFingerTap(panel ? glm::vec2(panel->GetOpenButtonPos()) : glm::vec2(0), false, true);
            step_.Set(board.OnEmptyGeneratorSpedUp, *this,
                      [this](GeneratorPiece& generator) { FinishStep1(generator); });
            OnCompleteStep();
            if (screen) screen->ToggleUIForGenerator(true);
            break;
        }
        default:
            break;
    }
}

void TutorialSequenceEmptyGenerator::EnableGeneratorAfterDelay(float delaySet) {
    StartRoutine(EnableGenerator(Handle<TutorialSequenceEmptyGenerator>(this), delaySet));
}

Routine<> TutorialSequenceEmptyGenerator::EnableGenerator(Handle<TutorialSequenceEmptyGenerator> self,
                                                          float delaySet) {
    // The sequence or the generator may be gone after the wait, so both handles are tested only
    // then.
    co_await Seconds(delaySet);
    if (self && self->touchSubject) self->EnablePieceInput(*self->touchSubject, true, false);
}

void TutorialSequenceEmptyGenerator::FinishStep0(GeneratorPiece& /*generatorPiece*/) {
    step_.Drop();
    HideItem(0);
    ChangeStep(1);
}

void TutorialSequenceEmptyGenerator::FinishStep1(GeneratorPiece& /*generatorPiece*/) {
    step_.Drop();
    HideItem(1);
    HideTutorialFingerTap(true);
    CloseTutorial();
    if (UIViewBoard* screen = UIViewBoard::Instance()) screen->EnableUI();
}

void TutorialSequenceEmptyGenerator::CloseTutorial() {
    // FinishStep1 has already dropped it; this covers a close that comes in the middle of a step.
    step_.Drop();
    if (UIViewHome* home = UIViewHome::Instance()) home->ShowToBoardButton();
    TutorialSequence::CloseTutorial();
}

}  // namespace nest
