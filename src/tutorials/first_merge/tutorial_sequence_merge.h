#pragma once

#include "board/generators/generator_data.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "tutorials/sequence/tutorial_hook.h"
#include "tutorials/sequence/tutorial_sequence.h"

namespace nest {

class BoardPiece;
struct TaskData;

/// The opening of a new game: a story at the home, three merges into the first working cooler, two
/// taps on it that spawn scripted pieces, their merge and the first task, then back home. The
/// conversation enters steps 1 and 2 itself; entries 3 to 5 follow the player's merges.
class TutorialSequenceMerge : public TutorialSequence {
public:
    /// The board piece whose tag marks the start of the first merge.
    static constexpr const char* kStartTag = "tutorial_merge_object_a";
    /// The merged cooler asks for a pause before the next entry comes up.
    static constexpr float kEntryDelay = 0.1f;
    static constexpr int kWorkingLevel = 3;

    /// The working cooler made in step 4.
    Handle<BoardPiece> Generator;
    /// Forced on the first tap of the new cooler.
    GeneratorData pacifierGenerator;
    /// Forced on the second tap.
    GeneratorData formulaGenerator;

    void ListenForTriggers(int currentStep) override;
    void ChangeStep(int convoNum) override;
    void CloseTutorial() override;

    void AttemptTriggerSequence();
    void TriggerSequence();
    /// Keeps the board screen shut while the conversation leads the merges.
    void HideUIForTutorial();
    void FinishStep2(BoardPiece& piece);
    void FinishStep3(BoardPiece& piece);
    void FinishStep4(BoardPiece& piece);
    void FinishStep5(BoardPiece& piece);
    void FinishStep6(BoardPiece& piece);
    void FinishStep7(BoardPiece& piece);
    void FinishStep8(const TaskData& task);

private:
    /// Waits out the dialog's own handling of the tap that entered step 2 before closing.
    Routine<> CloseForMissingStart();

    TutorialHook trigger_;
    TutorialHook dialogChange_;
    TutorialHook boardOpened_;
    TutorialHook finish_;
};

}  // namespace nest
