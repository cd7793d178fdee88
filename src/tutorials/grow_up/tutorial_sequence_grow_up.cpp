/*
 * Runs the daydream lesson as a chain of numbered steps. A level-up or Start leads to
 * TriggerSequence, whose checks start a waiting routine that begins step 0. ChangeStep shows and
 * hides the items of each step and arms one hook for the screen event that ends it; the FinishStep
 * methods drop that hook, hide the prompt and enter the next step. Steps 3, 6 and 7 arm no hook,
 * as their items carry a catcher instead. SelectedId, set from the career in step 0, steers the
 * piece grant and the album entry later on.
 */
#include "tutorials/grow_up/tutorial_sequence_grow_up.h"

#include <algorithm>
#include <utility>

#include "economy/levels/level_controller.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/data/preferences.h"
#include "engine/time/clock.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "foundation/dialogs/ui_view_dialog.h"
#include "foundation/framework/ui_controller.h"
#include "foundation/persistence/persistent_data.h"
#include "home/album/ui_view_album.h"
#include "home/daydream/day_dream_controller.h"
#include "home/daydream/daydream_ui.h"
#include "home/daydream/ui_view_day_dream.h"
#include "home/daydream/ui_view_visit_daydream.h"
#include "store/offers/ui_view_special_offer.h"

namespace nest {

namespace {
bool DaydreamUnlocked() {
    return DayDreamController::SaveData()->Unlocked;
}

void ToggleVisitCloseButton(bool shown) {
    if (UIViewVisitDaydream* visit = UIViewVisitDaydream::Instance()) visit->ToggleCloseButton(shown);
}
}  // namespace

int TutorialSequenceGrowUp::CareerPuzzle(const std::string& career) {
    if (career == kRockstar) return 1;
    if (career == kAthlete) return 2;
    return 0;
}

void TutorialSequenceGrowUp::Awake() {
    if (!PersistentData::IsLoaded() || DaydreamUnlocked()) return;
    for (const auto& record : PersistentData::Data().TutorialSaveDatas)
        if (record && record->TutorialSequenceId == GetId()) record->IsComplete = false;
}

void TutorialSequenceGrowUp::ListenForTriggers(int /*currentStep*/) {
    trigger_.Set(LevelController::Instance().OnLevelUp, *this, [this] { AttemptTriggerSequence(); });
}

void TutorialSequenceGrowUp::AttemptTriggerSequence() {
    if (AreAllPrereqsCompleted()) TriggerSequence();
}

void TutorialSequenceGrowUp::TriggerSequence() {
    if (DaydreamUnlocked()) {
        trigger_.Drop();
        return;
    }
    // Task lists 0 and 1 stop here with the hook still set, so a later level-up tries again; list
    // 2 is the first to pass.
    if (PersistentData::Data().CurrentTaskListId < kFirstTaskList) return;
    // A level-up during the waits, or while the lesson plays, must not start it twice.
    if (waiting_.Running() || IsPlaying() || !GetObject().ActiveInHierarchy()) return;
    const bool skipSelection = GetApp().GetPreferences().HasKey(kCareerChoiceKey);
    waiting_ = StartRoutine(WaitToActivateDaydreamTutorial(skipSelection));
}

// Lets other windows clear before the lesson appears. With a stored career the dialog wait is
// skipped, and without an open offer so is the offer wait, leaving just the first second.
Routine<> TutorialSequenceGrowUp::WaitToActivateDaydreamTutorial(bool skipSelection) {
    co_await Seconds(kBeginDelay);
    if (!skipSelection) {
        while (UIViewDialog::IsOpen()) co_await NextFrame();
        co_await Seconds(kAfterDialog);
    }
    if (UIViewSpecialOffer::IsOpen()) {
        while (UIViewSpecialOffer::IsOpen()) co_await NextFrame();
        co_await Seconds(kAfterOffer);
    }
    // Item 0 is the layer that the other items are children of, so it has to be on before a step
    // shows one of them.
    ShowItem(0);
    HideTutorialFingerTap(true);
    OnCompleteStep();
    // A career chosen before a restart goes straight on from the choice. That run plays like any
    // other, so that no second lesson starts over it.
    if (skipSelection) storedCareer_ = GetApp().GetPreferences().GetString(kCareerChoiceKey);
    // The stored career must be in place by now, because step 0 chooses by it between asking and
    // going on.
    BeginSequence(0, true);
}

void TutorialSequenceGrowUp::ChangeStep(int convoNum) {
    currentStep = convoNum;
    switch (convoNum) {
        case 0:
            if (storedCareer_) {
                // Taking the value out empties storedCareer_, so the stored answer is used once.
                // FinishStep1 then enters step 1 from inside this call, and nothing after it may
                // touch currentStep.
                const std::string career = *std::exchange(storedCareer_, std::nullopt);
                FinishStep1(career);
                break;
            }
            ShowItem(1);
            break;
        case 1:
            ShowItem(2);
            ShowItem(3);
            if (UIViewAlbum* album = UIViewAlbum::Instance())
                albumOpened_.Set(album->OnViewOpened, *this, [this] { FinishStep2(); });
            break;
        case 2:
            // Hooked before the unlock routine starts, so that the tab cannot open unheard.
            if (UIViewDayDream* tab = UIViewDayDream::Instance())
                tabOpened_.Set(tab->OnViewOpened, *this, [this] { FinishStep3(); });
            ShowItem(4);
            StartRoutine(UnlockDaydreamSequence());
            break;
        case 3: {
            // Cleared first, so a missing tab or too short a list leaves an empty handle rather
            // than an earlier entry.
            SelectedDaydreamUI = {};
            const UIViewDayDream* tab = UIViewDayDream::Instance();
            if (tab && tab->UIContainer) {
                const auto& entries = tab->UIContainer->GetObject().Children();
                // The puzzle number doubles as the child index in the tab's container: "rockstar"
                // gives 1, the second child. Reordering the entries would point the lesson at
                // another puzzle.
                if (SelectedId < static_cast<int>(entries.size()))
                    SelectedDaydreamUI = Handle<DaydreamUI>(entries[SelectedId]->GetComponent<DaydreamUI>());
            }
            // Puzzle 2 is brought into view by scrolling first; for 0 and 1 the list is locked
            // where it stands.
            if (SelectedId == 2) {
                ScrollToSelectedDaydream();
            } else {
                SetScrollable(false);
                ShowItem(6);
            }
            break;
        }
        case 4:
            HideItem(6);
            ShowItem(7);
            ShowItem(8);
            puzzleOpened_.Set(DayDreamController::Instance().OnGoToPuzzleSet, *this,
                              [this](int id) { FinishStep5(id); });
            break;
        case 5:
            HideItem(7);
            // Undoes the lock from step 3, which would otherwise outlast the lesson.
            SetScrollable(true);
            // The close button stays hidden through both puzzle messages, until step 8 brings it
            // back.
            ToggleVisitCloseButton(false);
            StartRoutine(WaitForPieceAnimation());
            break;
        case 6:
            ShowItem(9);
            break;
        case 7:
            HideItem(9);
            ShowItem(10);
            break;
        case 8:
            HideItem(10);
            ToggleVisitCloseButton(true);
            HideItem(0);
            CloseTutorial();
            break;
        default:
            break;
    }
}

void TutorialSequenceGrowUp::FinishStep1(const std::string& selected) {
    Preferences& preferences = GetApp().GetPreferences();
    // Saved before the step changes, so that a restart from here on finds the key and skips the
    // question.
    preferences.SetString(kCareerChoiceKey, selected);
    preferences.Save();
    SelectedId = CareerPuzzle(selected);
    HideItem(1);
    ChangeStep(1);
}

void TutorialSequenceGrowUp::FinishStep2() {
    albumOpened_.Drop();
    HideItem(2);
    ChangeStep(2);
}

void TutorialSequenceGrowUp::FinishStep3() {
    tabOpened_.Drop();
    HideItem(4);
    ChangeStep(3);
}

// The id is ignored: opening any puzzle set moves the lesson on. Dropping the hook keeps a second
// opening from running step 5 again.
void TutorialSequenceGrowUp::FinishStep5(int /*id*/) {
    puzzleOpened_.Drop();
    HideItem(6);
    ChangeStep(5);
}

Routine<> TutorialSequenceGrowUp::UnlockDaydreamSequence() {
    Preferences& preferences = GetApp().GetPreferences();
    preferences.DeleteKey(kCareerChoiceKey);
    preferences.Save();
    // The piece is granted before the unlock, while SelectedId still comes straight from the
    // choice.
    DayDreamController::Instance().GivePuzzlePiece(kPieceSource, SelectedId, -1);
    co_await Seconds(kUnlockDelay);
    DayDreamController::Instance().UnlockDaydream();
    co_await Seconds(kUnlockedMessageDelay);
    ShowItem(5);
}

void TutorialSequenceGrowUp::ScrollToSelectedDaydream() {
    ScrollView* scroll = Scroll();
    const RectTransform* entry =
        SelectedDaydreamUI ? SelectedDaydreamUI->GetComponent<RectTransform>() : nullptr;
    if (!scroll || !entry) {
        // Nothing to scroll: the explanation shows at once, as for the other careers.
        SetScrollable(false);
        ShowItem(6);
        return;
    }
    StartRoutine(AutoScroll(UIController::GetPosOfContent(*scroll, *entry), kScrollSeconds));
}

// Moves the list from the top, position 1, to endPos in a straight line over duration seconds.
// With endPos 0.2 and duration 0.5, a quarter second gives t = 0.5 and position 1 - 0.8 * 0.5 =
// 0.6. Clamping t makes a long last frame land on endPos exactly.
Routine<> TutorialSequenceGrowUp::AutoScroll(float endPos, float duration) {
    float fraction = 0;
    for (;;) {
        fraction += GetApp().GetClock().DeltaTime() / duration;
        const float t = std::clamp(fraction, 0.0f, 1.0f);
        // Looked up anew each frame, since the list may go away between frames.
        if (ScrollView* scroll = Scroll()) scroll->SetVerticalNormalizedPosition(1.0f + (endPos - 1.0f) * t);
        if (fraction >= 1) break;
        co_await NextFrame();
    }
    ShowItem(6);
    // Locked only after the last position is written, as locking also stops the list's movement.
    SetScrollable(false);
}

Routine<> TutorialSequenceGrowUp::WaitForPieceAnimation() {
    co_await Seconds(kPieceAnimationSeconds);
    ChangeStep(6);
}

// Keeps the first list found and looks again while the handle is empty, so callers must allow for
// null.
ScrollView* TutorialSequenceGrowUp::Scroll() {
    if (!DaydreamScrollview)
        if (const UIViewDayDream* tab = UIViewDayDream::Instance()) DaydreamScrollview = tab->Scroll;
    return DaydreamScrollview.Get();
}

void TutorialSequenceGrowUp::SetScrollable(bool scrollable) {
    if (ScrollView* scroll = Scroll()) {
        // Stops leftover motion before disabling, so the list does not carry it into the lock.
        if (!scrollable) scroll->StopMovement();
        scroll->SetEnabled(scrollable);
    }
}

}  // namespace nest
