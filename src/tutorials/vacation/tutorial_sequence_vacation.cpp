/*
 * Guides the player through a chain of screens, from the album to the vacation tab, the visit
 * view, a button there and the quest panel. Each step swaps the visible item and hooks the one
 * event that calls AdvanceStep, and the next step drops that hook. Coroutines cover what events
 * don't: the opening delay, the delayed unlock and a button that may be replaced while step 3
 * waits. A purchased upgrade is the trigger, and the lesson is skipped once the vacation is
 * unlocked.
 */
#include "tutorials/vacation/tutorial_sequence_vacation.h"

#include "economy/levels/level_controller.h"
#include "engine/ui/button.h"
#include "home/album/ui_view_album.h"
#include "home/upgrades/upgrade_controller.h"
#include "home/vacation/ui_view_vacation.h"
#include "home/vacation/ui_view_visit_vacation.h"
#include "home/vacation/vacation_controller.h"
#include "home/vacation/vacation_quest_panel.h"

namespace nest {

void TutorialSequenceVacation::ListenForTriggers(int /*currentStep*/) {
    trigger_.Set(UpgradeController::Instance().OnUpgradePurchased, *this,
                 [this](UpgradeData& data) { AttemptTriggerSequence(data); });
}

void TutorialSequenceVacation::AttemptTriggerSequence(UpgradeData& /*data*/) {
    if (AreAllPrereqsCompleted()) TriggerSequence();
}

// Doesn't check the prerequisites itself; AttemptTriggerSequence does that first, and a direct
// caller has to do the same.
void TutorialSequenceVacation::TriggerSequence() {
    if (VacationController::Instance().saveData->unlocked) {
        trigger_.Drop();
        return;
    }
    // Begun at the scene's start, a purchase during the lesson must not begin it again.
    if (LevelController::GetLevel() < kFirstLevel || IsPlaying()) return;
    BeginSequence(0, false);
}

// The base's method of this name is private and not virtual, so the base's own close keeps calling
// its own version, not this one.
void TutorialSequenceVacation::MarkComplete() {
    isComplete = true;
    Save();
}

void TutorialSequenceVacation::ChangeStep(int convoNum) {
    currentStep = convoNum;
    switch (convoNum) {
        case 0:
            StartRoutine(Step0());
            break;
        case 1:
            HideItem(0);
            ShowItem(1);
            StartRoutine(UnlockVacationSequence());
            albumOpened_.Drop();
            if (UIViewVacation* tab = UIViewVacation::Instance())
                tabOpened_.Set(tab->OnViewOpened, *this, [this] { AdvanceStep(); });
            break;
        case 2:
            HideItem(1);
            ShowItem(2);
            tabOpened_.Drop();
            if (UIViewVisitVacation* visit = UIViewVisitVacation::Instance())
                visitOpened_.Set(visit->OnViewOpened, *this, [this] { AdvanceStep(); });
            break;
        case 3:
            HideItem(2);
            ShowItem(3);
            visitOpened_.Drop();
            if (_bg3Button) pressed_.Set(_bg3Button->OnClick, *this, [this] { AdvanceStep(); });
            // Runs beside the hook above and also covers a button that is not there yet when the
            // step begins.
            StartRoutine(FollowBg3Button());
            break;
        case 4:
            HideItem(3);
            ShowItem(4);
            pressed_.Drop();
            panelShown_.Set(VacationQuestPanel::onVacationQuestPanelShown(), *this,
                            [this] { AdvanceStep(); });
            // The panel may already be up, in which case its event has passed and the step would
            // wait for nothing. The check follows the Set because AdvanceStep runs step 5 at once,
            // dropping the hook and closing; a Set after that would leave a live hook behind.
            if (QuestPanelShowing()) AdvanceStep();
            break;
        case 5:
            HideItem(4);
            panelShown_.Drop();
            CloseTutorial();
            break;
        default:
            break;
    }
}

Routine<> TutorialSequenceVacation::Step0() {
    co_await Seconds(kFirstPromptDelay);
    // The pointer on the album button rides on the first prompt.
    ShowItem(0);
    ShowItem(5);
    // Hooked only after the delay, so the step advances on an album opened once the prompt is up.
    if (UIViewAlbum* album = UIViewAlbum::Instance())
        albumOpened_.Set(album->OnViewOpened, *this, [this] { AdvanceStep(); });
}

Routine<> TutorialSequenceVacation::FollowBg3Button() {
    while (currentStep == 3) {
        const UIViewVisitVacation* visit = UIViewVisitVacation::Instance();
        Button* current = visit ? visit->_bg3Button.Get() : nullptr;
        // A missing button keeps the old hook. For a different one, Set drops the old subscription
        // first, so a press advances once.
        if (current && current != _bg3Button.Get()) {
            _bg3Button = current;
            pressed_.Set(current->OnClick, *this, [this] { AdvanceStep(); });
        }
        co_await NextFrame();
    }
}

bool TutorialSequenceVacation::QuestPanelShowing() {
    const UIViewVisitVacation* visit = UIViewVisitVacation::Instance();
    const VacationQuestPanel* panel = visit ? visit->_vacationQuestPanel.Get() : nullptr;
    // Asks for the whole hierarchy, since a panel that is active under a hidden parent isn't on
    // screen.
    return panel && panel->GetObject().ActiveInHierarchy();
}

// Not tied to the step: if the player reaches step 2 within the delay, the unlock still follows.
Routine<> TutorialSequenceVacation::UnlockVacationSequence() {
    co_await Seconds(kUnlockDelay);
    VacationController::Instance().UnlockVacation();
}

}  // namespace nest
