/*
 * Takes the player to the board and points at its home button until the home screen opens. Two
 * controller events can start it, and the first one that finds the prerequisites complete drops
 * both hooks. There is a single step, and its end is CloseTutorial, called from the home screen's
 * opening event.
 */
#include "tutorials/first_home/tutorial_sequence_go_to_meta.h"

#include "board/board_screen/ui_view_board.h"
#include "foundation/hud/ui_view_home.h"
#include "foundation/scenes/scene_controller.h"
#include "tutorials/controller/tutorial_controller.h"

namespace nest {

void TutorialSequenceGoToMeta::ListenForTriggers(int /*currentStep*/) {
    TutorialController& controller = Controller();
    // Another sequence's end may complete the prerequisites during play; the setup event covers a
    // start where they are complete already.
    afterSequence_.Set(controller.OnSequenceCompleted, *this, [this] { AttemptTriggerSequence(); });
    afterSetup_.Set(controller.OnSetupComplete, *this, [this] { AttemptTriggerSequence(); });
}

void TutorialSequenceGoToMeta::AttemptTriggerSequence() {
    if (AreAllPrereqsCompleted()) TriggerSequence();
}

void TutorialSequenceGoToMeta::TriggerSequence() {
    afterSequence_.Drop();
    afterSetup_.Drop();
    SceneController::Instance().SetScene(GameScenes::Board);
    BeginSequence(0, true);
}

void TutorialSequenceGoToMeta::ChangeStep(int convoNum) {
    currentStep = convoNum;
    if (convoNum != 0) return;
    DisableBoardPieces();
    DisableBoardUI();
    EnableMetaButton();
    ShowItem(0);
    StartRoutine(PointAtHomeButton());
    if (UIViewHome* home = UIViewHome::Instance())
        homeOpened_.Set(home->OnViewOpened, *this, [this] { CloseTutorial(); });
    OnCompleteStep();
}

Routine<> TutorialSequenceGoToMeta::PointAtHomeButton() {
    // Begun at start-up, the step comes before the board screen's first layout: point again after it.
    for (int placed = 0; placed < 2; ++placed) {
        // The board is looked up again on each pass, as the routine sleeps a frame between them.
        if (const UIViewBoard* board = UIViewBoard::Instance())
            ShowTutorialFingerTap(glm::vec2(board->GetHomeButtonPos()), false, true);
        if (placed == 0) co_await NextFrame();
    }
}

void TutorialSequenceGoToMeta::CloseTutorial() {
    homeOpened_.Drop();
    HideItem(0);
    HideTutorialFingerTap(true);
    TutorialSequence::CloseTutorial();
}

}  // namespace nest
