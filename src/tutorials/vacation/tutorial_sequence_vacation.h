#pragma once

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "tutorials/sequence/tutorial_hook.h"
#include "tutorials/sequence/tutorial_sequence.h"

namespace nest {

class Button;
class RectTransform;
class UpgradeData;

/// Unlocks and shows the vacation home once the player is old enough: the album, its Vacation tab,
/// the visit, one of the visit screen's buttons and a vacation quest panel. It blocks nothing; each
/// step waits for the player to open the next screen.
class TutorialSequenceVacation : public TutorialSequence {
public:
    static constexpr int kFirstLevel = 14;
    static constexpr float kFirstPromptDelay = 1.0f;
    /// After the album opens; the unlock comes whether or not the player goes on.
    static constexpr float kUnlockDelay = 0.5f;

    /// The visit screen's button that step 3 waits for; it follows the screen's own, which moves to
    /// the first tag shown.
    Handle<Button> _bg3Button;
    /// The home screen's album button, pointed at in step 0; the home's own when left empty.
    Handle<RectTransform> _albumButton;

    void ListenForTriggers(int currentStep) override;
    void ChangeStep(int convoNum) override;

    void AttemptTriggerSequence(UpgradeData& data);
    /// Unhooks itself once the vacation is open; from level 14 on, begins.
    void TriggerSequence();
    /// Marks the lesson complete and saves its record, without closing it.
    void MarkComplete();

protected:
    void Start() override { TriggerSequence(); }

private:
    Routine<> Step0();
    Routine<> UnlockVacationSequence();
    /// The visit screen moves its lesson button to the first tag it shows: step 3 follows it.
    Routine<> FollowBg3Button();
    /// A tag's press opens its panel before step 4 listens.
    static bool QuestPanelShowing();

    TutorialHook trigger_;
    TutorialHook albumOpened_;
    TutorialHook tabOpened_;
    TutorialHook visitOpened_;
    TutorialHook pressed_;
    TutorialHook panelShown_;
};

}  // namespace nest
