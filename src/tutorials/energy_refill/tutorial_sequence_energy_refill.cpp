/*
 * Begins when a request for energy cannot be met, and ends once the energy changes. Step 0 points
 * at the energy counter, step 1 waits for the refill screen to open, and step 2 points at its
 * first refill button. Steps 1 and 2 take turns with the hook step_. The last handler sets the
 * saved ShouldAllowRefills flag, the same one that keeps the lesson from starting again.
 */
#include "tutorials/energy_refill/tutorial_sequence_energy_refill.h"

#include "economy/energy/energy_manager.h"
#include "economy/energy_refill/ui_view_energy_refill.h"
#include "economy/top_bar/ui_view_top.h"
#include "foundation/hud/ui_view_home.h"
#include "foundation/persistence/persistent_data.h"

namespace nest {

void TutorialSequenceEnergyRefill::ListenForTriggers(int /*currentStep*/) {
    trigger_.Set(EnergyManager::OnUnavailableEnergyRequested(), *this,
                 [this](int requested, int current) { AttemptTriggerSequence(requested, current); });
}

void TutorialSequenceEnergyRefill::AttemptTriggerSequence(int /*requestedEnergy*/, int /*currentEnergy*/) {
    if (AreAllPrereqsCompleted()) TriggerSequence();
}

void TutorialSequenceEnergyRefill::TriggerSequence() {
    // Returning before the drop leaves the trigger set, so a later shortage comes through this
    // test again.
    if (PersistentData::Data().EnergyData.ShouldAllowRefills) return;
    trigger_.Drop();
    if (UIViewHome* home = UIViewHome::Instance()) home->HideToBoardButton();
    BeginSequence(0, false);
}

void TutorialSequenceEnergyRefill::ChangeStep(int convoNum) {
    currentStep = convoNum;
    switch (convoNum) {
        // This step sets no hook; the move to step 1 comes from outside this class.
        case 0: {
            ShowItem(0);
            DisableBoardPieces();
            DisableBoardUI();
            const UIViewTop* top = UIViewTop::Instance();
            ShowTutorialFingerTap(top ? glm::vec2(top->GetEnergyUIPos()) : glm::vec2(0), false, true);
            OnCompleteStep();
            break;
        }
        case 1:
            HideItem(0);
            ShowItem(1);
            EnableEnergyUI();
            step_.Set(UIViewEnergyRefill::Instance()->OnViewOpened, *this, [this] { FinishStep1(); });
            OnCompleteStep();
            break;
        case 2:
            // Set at once, not after the delay, so that a change during the wait still finishes
            // the step.
            step_.Set(EnergyManager::OnEnergyChanged(), *this,
                      [this](int change, int total) { FinishStep2(change, total); });
            PointToFirstRefillButtonAfterDelay(kRefillButtonDelay);
            break;
        default:
            break;
    }
}

void TutorialSequenceEnergyRefill::FinishStep1() {
    // Step 2 sets this same hook, so dropping it after ChangeStep(2) would remove the new one.
    step_.Drop();
    HideItem(1);
    HideTutorialFingerTap(true);
    ChangeStep(2);
}

void TutorialSequenceEnergyRefill::PointToFirstRefillButtonAfterDelay(float delaySet) {
    StartRoutine(PointToFirstRefillButton(Handle<TutorialSequenceEnergyRefill>(this), delaySet));
}

Routine<> TutorialSequenceEnergyRefill::PointToFirstRefillButton(Handle<TutorialSequenceEnergyRefill> self,
                                                                 float delaySet) {
    co_await Seconds(delaySet);
    if (!self) co_return;
    const UIViewEnergyRefill* refill = UIViewEnergyRefill::Instance();
    self->ShowTutorialFingerTap(refill ? glm::vec2(refill->GetFirstRefillButtonPos()) : glm::vec2(0), false,
                                false);
}

// Any reported energy change ends the lesson, whatever its sign or size.
void TutorialSequenceEnergyRefill::FinishStep2(int /*changeAmt*/, int /*newTotal*/) {
    step_.Drop();
    HideTutorialFingerTap(true);
    PersistentData::Data().EnergyData.ShouldAllowRefills = true;
    PersistentData::Save(false, false);
    CloseTutorial();
}

void TutorialSequenceEnergyRefill::CloseTutorial() {
    step_.Drop();
    if (UIViewHome* home = UIViewHome::Instance()) home->ShowToBoardButton();
    TutorialSequence::CloseTutorial();
}

}  // namespace nest
