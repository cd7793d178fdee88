#pragma once

#include <optional>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "tutorials/sequence/tutorial_hook.h"
#include "tutorials/sequence/tutorial_sequence.h"

namespace nest {

class DaydreamUI;
class RectTransform;
class ScrollView;

/// Introduces the daydream puzzles once the player reaches the third age: a career choice, one
/// piece of that career's puzzle, the daydream unlock, the way through the album's Daydream tab to
/// the puzzle, and two words on the puzzle screen. The choice outlives a restart until the unlock.
class TutorialSequenceGrowUp : public TutorialSequence {
public:
    /// The preference that holds the chosen career text from the choice to the unlock.
    static constexpr const char* kCareerChoiceKey = "Career_Choice";
    /// The career texts that pick puzzles 1 and 2; any other picks puzzle 0.
    static constexpr const char* kRockstar = "rockstar";
    static constexpr const char* kAthlete = "athlete";
    /// The piece grant's source, as analytics reports it.
    static constexpr const char* kPieceSource = "career_choice";
    /// From the third task list on.
    static constexpr int kFirstTaskList = 2;
    static constexpr float kBeginDelay = 1.0f;
    static constexpr float kAfterDialog = 1.0f;
    static constexpr float kAfterOffer = 0.5f;
    static constexpr float kUnlockDelay = 0.5f;
    static constexpr float kUnlockedMessageDelay = 0.5f;
    static constexpr float kScrollSeconds = 0.5f;
    /// The puzzle screen shows its new piece before the first message.
    static constexpr float kPieceAnimationSeconds = 3.5f;

    /// The home screen's album button, pointed at in step 1; the home's own when left empty.
    Handle<RectTransform> AlbumButton;
    /// The chosen career's puzzle: 0, 1 ("rockstar") or 2 ("athlete").
    int SelectedId = 0;
    /// The album entry of the chosen puzzle, from step 3.
    Handle<DaydreamUI> SelectedDaydreamUI;
    /// The Daydream tab's list; the tab's own when left empty.
    Handle<ScrollView> DaydreamScrollview;

    /// The puzzle a career text selects.
    static int CareerPuzzle(const std::string& career);

    void ListenForTriggers(int currentStep) override;
    void ChangeStep(int convoNum) override;

    void AttemptTriggerSequence();
    /// Unhooks itself once the daydream is open; from the third task list on, begins after its waits.
    void TriggerSequence();
    /// The career choice's buttons call this with their career text.
    void FinishStep1(const std::string& selected);
    void FinishStep2();
    void FinishStep3();
    void FinishStep5(int id);

protected:
    /// A complete record is taken as incomplete while the daydream is still locked: a player who left
    /// before the unlock would otherwise never get it.
    void Awake() override;
    void Start() override { TriggerSequence(); }

private:
    Routine<> WaitToActivateDaydreamTutorial(bool skipSelection);
    Routine<> UnlockDaydreamSequence();
    void ScrollToSelectedDaydream();
    Routine<> AutoScroll(float endPos, float duration);
    Routine<> WaitForPieceAnimation();
    /// The list of the Daydream tab, found once the tab exists.
    ScrollView* Scroll();
    void SetScrollable(bool scrollable);

    TutorialHook trigger_;
    TutorialHook albumOpened_;
    TutorialHook tabOpened_;
    TutorialHook puzzleOpened_;
    RoutineHandle waiting_;
    /// The career stored before a restart: the begin goes straight on from the choice.
    std::optional<std::string> storedCareer_;
};

}  // namespace nest
