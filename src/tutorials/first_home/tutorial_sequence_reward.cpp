/*
 * Runs a five-step lesson on the home screen: an opening dialog, picking an upgrade tag, buying in
 * the quest panel, confirming a style, and going back to the board. Each step sets up the screen
 * and hooks the event that ends it; the dialog's closing, FinishStep1 to FinishStep3 and the
 * board's opening carry it on. Steps 1 to 3 share the hook finish_, so their handlers drop it
 * before they enter the next step.
 */
#include "tutorials/first_home/tutorial_sequence_reward.h"

#include "board/board_screen/ui_view_board.h"
#include "foundation/dialogs/ui_view_dialog.h"
#include "foundation/hud/ui_view_home.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/scenes/scene_controller.h"
#include "home/character/facial_expressions.h"
#include "home/character/player_holder.h"
#include "home/quest/quest_panel.h"
#include "home/sets/home_set.h"

namespace nest {

namespace {
void Face(Expressions expression) {
    if (PlayerHolder* holder = PlayerHolder::Registered(); holder && holder->Expressions)
        holder->Expressions->ChangeExpression(expression);
}

HomeSet* Home() {
    return SceneController::Instance().HomeSet.Get();
}
}  // namespace

void TutorialSequenceReward::ListenForTriggers(int /*currentStep*/) {
    if (UIViewHome* home = UIViewHome::Instance())
        trigger_.Set(home->OnViewOpened, *this, [this] { AttemptTriggerSequence(); });
}

void TutorialSequenceReward::AttemptTriggerSequence() {
    if (AreAllPrereqsCompleted() && PersistentData::Data().PremiumUpgades.empty()) TriggerSequence();
}

void TutorialSequenceReward::TriggerSequence() {
    // Dropped before the test, so the purchases are looked at once per arming, not on each opening
    // of the home.
    trigger_.Drop();
    // A player who already renovated needs no lesson; the sequence stays armed for the next start.
    if (PersistentData::Data().PurchasedUpgrades.empty()) BeginSequence(0, true);
}

void TutorialSequenceReward::ChangeStep(int convoNum) {
    currentStep = convoNum;
    UIViewHome* home = UIViewHome::Instance();
    switch (convoNum) {
        case 0:
            if (HomeSet* set = Home()) set->SetCameraPosition(false, kCameraSeconds);
            Face(Expressions::Joy);
            if (home) home->HideToBoardButton();
            UIViewDialog::ShowDialog(TutorialDialog, 0, 0);
            if (UIViewDialog* dialog = UIViewDialog::Instance())
                dialogClosed_.Set(dialog->OnViewClosed, *this, [this] { AdvanceStep(); });
            OnCompleteStep();
            break;
        case 1:
            DisableHomeUI();
            EnableUpgradeTags();
            ShowItem(0);
            if (HomeSet* set = Home()) set->SetCameraPosition(true, kCameraSeconds);
            // Step 3 opens another dialog; with this hook still set, closing that one would
            // advance the steps a second time.
            dialogClosed_.Drop();
            if (home)
                finish_.Set(home->OnQuestPanelShown, *this,
                            [this](const UpgradeData& upgrade) { FinishStep1(upgrade); });
            OnCompleteStep();
            break;
        case 2:
            DisableHomeUI();
            EnableQuestPanel(false);
            HideItem(0);
            // The step starts no camera move itself; it waits for one to end before the finger is
            // placed.
            if (HomeSet* set = Home())
                cameraArrived_.Set(set->OnCameraMoveCompleted, *this, [this] { ShowFingerOverDoItButton(); });
            if (QuestPanel* panel = home ? home->GetQuestPanel() : nullptr)
                finish_.Set(panel->OnUpdatePurchased, *this,
                            [this](UpgradeData& upgrade) { FinishStep2(upgrade); });
            OnCompleteStep();
            break;
        case 3:
            HideTutorialFingerTap(true);
            Face(Expressions::Happy);
            UIViewDialog::ShowDialog(TutorialDialogEnd, 0, 0);
            // The step ends on the confirmed choice, not on the dialog's close.
            if (home)
                finish_.Set(home->OnPremiumUpgradeConfirm, *this,
                            [this](const UpgradeData& upgrade) { FinishStep3(upgrade); });
            break;
        case 4:
            // Only the way back to the board is opened again, after the rest of the home UI is
            // blocked.
            DisableHomeUI();
            EnableBoardButton();
            if (home) {
                home->ShowToBoardButton();
                ShowTutorialFingerTap(glm::vec2(home->GetBoardButtonPos()), false, true);
            }
            ShowItem(1);
            if (UIViewBoard* board = UIViewBoard::Instance())
                boardOpened_.Set(board->OnViewOpened, *this, [this] { CloseTutorial(); });
            break;
        default:
            break;
    }
}

void TutorialSequenceReward::ShowFingerOverDoItButton() {
    const UIViewHome* home = UIViewHome::Instance();
    if (const QuestPanel* panel = home ? home->GetQuestPanel() : nullptr)
        ShowTutorialFingerTap(glm::vec2(panel->GetDoItBtnPos()), false, false);
    // One arrival is enough: later camera moves must not bring the finger back, so the hook goes
    // even when there was no panel.
    cameraArrived_.Drop();
}

void TutorialSequenceReward::FinishStep1(const UpgradeData& /*upgrade*/) {
    // ChangeStep sets finish_ again, so the drop has to come first.
    finish_.Drop();
    ChangeStep(2);
}

void TutorialSequenceReward::FinishStep2(UpgradeData& /*upgrade*/) {
    finish_.Drop();
    ChangeStep(3);
}

void TutorialSequenceReward::FinishStep3(const UpgradeData& /*upgrade*/) {
    finish_.Drop();
    ChangeStep(4);
}

void TutorialSequenceReward::CloseTutorial() {
    // Item 0 was already hidden on entering step 2, so only the last step's item is left.
    HideItem(1);
    HideTutorialFingerTap(true);
    boardOpened_.Drop();
    UIViewDialog::Close();
    TutorialSequence::CloseTutorial();
}

}  // namespace nest
