#pragma once

#include <memory>

#include "foundation/dialogs/dialog_data.h"
#include "tutorials/sequence/tutorial_hook.h"
#include "tutorials/sequence/tutorial_sequence.h"

namespace nest {

class UpgradeData;

/// The first home visit of a player who has bought nothing: a story, the upgrade tags, the quest
/// panel, the first renovation, the style choice, and back to the board.
class TutorialSequenceReward : public TutorialSequence {
public:
    static constexpr float kCameraSeconds = 0.5f;

    /// The closing conversation, from step 3.
    std::shared_ptr<const DialogData> TutorialDialogEnd;

    void ListenForTriggers(int currentStep) override;
    void ChangeStep(int convoNum) override;
    void CloseTutorial() override;

    void AttemptTriggerSequence();
    void TriggerSequence();
    /// The finger at the quest panel's button once the camera has reached the upgrade.
    void ShowFingerOverDoItButton();
    void FinishStep1(const UpgradeData& upgrade);
    void FinishStep2(UpgradeData& upgrade);
    void FinishStep3(const UpgradeData& upgrade);

private:
    TutorialHook trigger_;
    TutorialHook dialogClosed_;
    TutorialHook cameraArrived_;
    TutorialHook finish_;
    TutorialHook boardOpened_;
};

}  // namespace nest
