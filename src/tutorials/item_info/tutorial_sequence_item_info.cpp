/*
 * Runs a two-step lesson about one task's card, started by that task's unlock. Step 0 waits,
 * blocks the board, explains and masks all but the card; step 1 points at the card until the
 * merge-info view opens, then closes. ChangeStep enters the steps, while two coroutines handle the
 * opening delay and the trips home. ShowCard stores the card in TaskUI, which every finger call
 * reads, so it has to run before them.
 */
#include "tutorials/item_info/tutorial_sequence_item_info.h"

#include "board/board_screen/ui_view_board.h"
#include "board/merge_info/ui_view_merge_info.h"
#include "economy/task_cards/board_task_view.h"
#include "economy/task_cards/request_ui.h"
#include "economy/tasks/task_controller.h"
#include "economy/tasks/task_data.h"
#include "engine/core/object.h"
#include "engine/data/log.h"
#include "engine/ui/rect_transform.h"
#include "foundation/hud/ui_view_home.h"
#include "foundation/scenes/scene_controller.h"

namespace nest {

namespace {
// An empty handle gives (0, 0), so the finger calls always get a position.
glm::vec2 CentreOf(const Handle<RectTransform>& rect) {
    return rect ? rect->CanvasCenter() : glm::vec2(0);
}
}  // namespace

void TutorialSequenceItemInfo::ListenForTriggers(int /*currentStep*/) {
    trigger_.Set(TaskController::Instance().OnTaskUnlocked, *this,
                 [this](const TaskData* task) { AttemptTriggerSequence(task); });
}

void TutorialSequenceItemInfo::UnRegisterEvents() {
    trigger_.Drop();
}

void TutorialSequenceItemInfo::AttemptTriggerSequence(const TaskData* task) {
    if (task && AreAllPrereqsCompleted() && task->Id == TaskToTrigger) TriggerSequence();
}

void TutorialSequenceItemInfo::TriggerSequence() {
    // Dropped before the first step, so another unlock event can't start the lesson a second time.
    trigger_.Drop();
    BeginSequence(0, false);
}

void TutorialSequenceItemInfo::ChangeStep(int convoNum) {
    currentStep = convoNum;
    switch (convoNum) {
        case 0:
            StartRoutine(DelayShow(Handle<TutorialSequenceItemInfo>(this)));
            break;
        case 1:
            HideItem(0);
            ShowItem(1);
            // ShowCard blocked the board's UI for step 0; the player needs it back to open the
            // view from the card.
            EnableBoardUI();
            ShowTutorialFingerTap(CentreOf(TaskUI), false, true);
            step_.Set(UIViewMergeInfo::Instance()->OnViewOpened, *this, [this] { FinishStep1(); });
            StartRoutine(PointOnlyOnTheBoard(Handle<TutorialSequenceItemInfo>(this)));
            OnCompleteStep();
            break;
        default:
            break;
    }
}

Routine<> TutorialSequenceItemInfo::DelayShow(Handle<TutorialSequenceItemInfo> self) {
    co_await Seconds(kShowDelay);
    if (!self) co_return;
    self->ShowCard();
    // ShowCard closes the tutorial when it finds no card; going on would put the mask and finger
    // over a board just given back.
    if (!self || !self->IsPlaying()) co_return;
    co_await Seconds(kMaskDelay);
    if (!self) co_return;
    self->ShowTutorialFingerTap(CentreOf(self->TaskUI), false, true);
    // Passing false removes the finger but keeps the scrim laid by the call above, so step 0
    // darkens the board without asking for a tap on the card.
    self->HideTutorialFingerTap(false);
    self->OnCompleteStep();
}

Routine<> TutorialSequenceItemInfo::PointOnlyOnTheBoard(Handle<TutorialSequenceItemInfo> self) {
    // Step 1 has just shown its item and finger, hence the start at true. Only a change acts:
    // going home compares false with true and hides both, coming back compares true with false and
    // shows them at the card's centre as it is then.
    bool shown = true;
    while (self && self->IsPlaying() && self->currentStep == 1) {
        const bool onTheBoard = SceneController::Instance().CurrentGameScene != GameScenes::Home;
        if (onTheBoard != shown) {
            shown = onTheBoard;
            if (shown) {
                self->ShowItem(1);
                self->ShowTutorialFingerTap(CentreOf(self->TaskUI), false, true);
            } else {
                self->HideItem(1);
                self->HideTutorialFingerTap(true);
            }
        }
        co_await NextFrame();
    }
}

void TutorialSequenceItemInfo::ShowCard() {
    BoardTaskView* tasks = BoardTaskView::Registered();
    RequestUI* card = tasks ? tasks->GetTaskUI(TaskToTrigger) : nullptr;
    if (!card) {
        // Nothing to point at: rather than hold every other tutorial back for the rest of the
        // scene, give the board back and count the lesson as given.
        LogError("The item-info tutorial found no card of task {} on the board; it ends without showing",
                 TaskToTrigger);
        CloseTutorial();
        return;
    }
    TaskUI = Handle<RectTransform>(card->GetObject().GetComponent<RectTransform>());
    DisableBoardPieces();
    DisableBoardUI();
    ShowItem(0);
}

void TutorialSequenceItemInfo::FinishStep1() {
    step_.Drop();
    HideItem(1);
    HideTutorialFingerTap(true);
    CloseTutorial();
}

void TutorialSequenceItemInfo::CloseTutorial() {
    // Already empty when FinishStep1 or a missing card leads here; it matters for a close from
    // elsewhere while step 1 still listens.
    step_.Drop();
    if (UIViewHome* home = UIViewHome::Instance()) home->ShowToBoardButton();
    TutorialSequence::CloseTutorial();
}

}  // namespace nest
