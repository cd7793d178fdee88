/*
 * Runs the age-up lesson from an upgrade purchase to the opening of the age-up screen. A purchase
 * starts it only when the prerequisites are complete and LevelController allows a level-up;
 * ChangeStep then swaps the messages and, at step 2, hands over to a hook on the age-up screen.
 * CloseTutorial drops the step hooks and removes the finger.
 */
#include "tutorials/age_up/tutorial_sequence_age_up.h"

#include "economy/levels/level_controller.h"
#include "economy/levels/ui_view_level_up.h"
#include "foundation/hud/ui_view_home.h"
#include "home/upgrades/upgrade_controller.h"

namespace nest {

void TutorialSequenceAgeUp::ListenForTriggers(int /*currentStep*/) {
    trigger_.Set(UpgradeController::Instance().OnUpgradePurchased, *this,
                 [this](UpgradeData& data) { AttemptTriggerSequence(data); });
}

void TutorialSequenceAgeUp::AttemptTriggerSequence(UpgradeData& data) {
    if (AreAllPrereqsCompleted()) TriggerSequence(data);
}

void TutorialSequenceAgeUp::TriggerSequence(UpgradeData& /*data*/) {
    // Returns with the trigger still set, so a later purchase tries again.
    if (!LevelController::CanLevelUp()) return;
    BeginSequence(0, true);
    // From here on further purchases cannot start the lesson a second time.
    trigger_.Drop();
}

void TutorialSequenceAgeUp::ChangeStep(int convoNum) {
    currentStep = convoNum;
    switch (convoNum) {
        case 0:
            ShowItem(0);
            OnCompleteStep();
            break;
        case 1:
            HideItem(0);
            ShowItem(1);
            OnCompleteStep();
            break;
        case 2: {
            HideItem(1);
            ShowItem(2);
            DisableHomeUI();
            EnableAgeUpButton();
            const UIViewHome* home = UIViewHome::Instance();
            // Without a home view the finger falls back to position 0.
            ShowTutorialFingerTap(home ? glm::vec2(home->GetAgeUpButtonPos()) : glm::vec2(0), false, false);
            step_.Set(UIViewLevelUp::Instance()->OnViewOpened, *this, [this] { FinishStep2(); });
            OnCompleteStep();
            break;
        }
        case 3:
            HideItem(2);
            levelUp_.Set(LevelController::Instance().OnLevelUp, *this, [this] { CloseTutorial(); });
            break;
        default:
            break;
    }
}

void TutorialSequenceAgeUp::FinishStep2() {
    // CloseTutorial drops this hook again, since it can also be reached from step 3.
    step_.Drop();
    HideItem(2);
    CloseTutorial();
}

void TutorialSequenceAgeUp::CloseTutorial() {
    levelUp_.Drop();
    step_.Drop();
    HideTutorialFingerTap(true);
    TutorialSequence::CloseTutorial();
}

}  // namespace nest
