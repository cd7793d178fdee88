#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "foundation/dialogs/dialog_data.h"
#include "tutorials/controller/tutorial_sequence_save_data.h"

namespace nest {

class BoardPiece;
class Object;
class TutorialController;

/// Base of every scripted tutorial: a scene object with display items and a small step machine.
/// Armed with a trigger, it checks its own condition and the common gate, begins, walks through
/// numbered steps that each show some items, block all input but what the step needs and wait for
/// one game event, and closes: input released, "ftue_flow" sent, marked complete, saved, hidden.
class TutorialSequence : public Component {
public:
    /// The sequence's story conversation, played by the dialog screen.
    std::shared_ptr<const DialogData> TutorialDialog;
    /// The on-screen items, addressed by index; each starts hidden.
    std::vector<Handle<Object>> DisplayItems;
    /// All must be complete before this one may trigger.
    std::vector<Handle<TutorialSequence>> PrerequisiteTutorialSequences;
    bool isComplete = false;
    /// The piece the current step is about.
    Handle<BoardPiece> touchSubject;
    int currentStep = 0;
    std::shared_ptr<TutorialSequenceSaveData> SaveData;
    /// The sequence's number in the opening flow, sent as "ftue_step".
    int SequentialStep = 0;

    /// Subscribes the trigger handler to its game event (the argument is always 0).
    virtual void ListenForTriggers(int currentStep) = 0;
    /// Enters step `convoNum`.
    virtual void ChangeStep(int convoNum) = 0;
    virtual void AdvanceStep();
    /// The common close; overrides hide their own items and unhook their handlers first.
    virtual void CloseTutorial();
    virtual void HideTutorialFingerTap(bool hideScrim);
    virtual void HideTutorialFingerDrag(bool hideScrim);
    /// Every piece blocked except the listed ones, whose click and drag are released.
    virtual void DisableBoardExcept(const std::vector<BoardPiece*>& excludeList);
    /// Destroys the sequence's object (live events, when they end).
    virtual void DeleteTutorial();
    /// Drops subscriptions kept across scenes; most sequences keep none.
    virtual void UnRegisterEvents() {}

    /// False while a sequence plays; else whether every prerequisite is complete.
    bool AreAllPrereqsCompleted() const;
    void BeginSequence(int currentStep, bool markCompleteOnStart);
    /// Raises the controller's `OnStepCompleted`.
    void OnCompleteStep();
    /// The full-screen catcher's tap.
    void OnTutorialScrimPressed() { AdvanceStep(); }

    bool IsComplete() const { return isComplete; }
    /// From its begin to its completion.
    bool IsPlaying() const { return playing_; }
    /// The name of the sequence's object.
    std::string GetId() const;
    /// The record, made (not yet listed in the save) when there is none.
    std::shared_ptr<TutorialSequenceSaveData> GetSaveData();
    /// Writes the record into the save's list (memory only).
    void Save();
    /// Adopts the save's own record; a complete sequence hides its object.
    void Load(std::shared_ptr<TutorialSequenceSaveData> saveDataSet);

protected:
    static TutorialController& Controller();

    void ShowItem(int index);
    void HideItem(int index);

    // Forwarders to the controller.
    void ShowTutorialFingerTap(glm::vec2 position, bool isWorldPosition, bool shouldBlackoutFocus);
    void ShowTutorialFingerDrag(glm::vec2 position, glm::vec2 endPosition, bool isWorldPosition,
                                bool shouldBlackoutFocus);
    void EnablePieceInput(BoardPiece& piece, bool enableClick, bool enableDrag);
    void DisableBoardPieces();
    void DisableBoardUI();
    void EnableBoardUI();
    void EnableEnergyUI();
    void EnableTasks();
    void EnableInfoPanel();
    void EnableMetaButton();
    void EnableReward();
    void DisableHomeUI();
    void EnableAgeUpButton();
    void EnableBoardButton();
    void EnableUpgradeTags();
    void EnableQuestPanel(bool enableCloseBtn);

private:
    void OnSequenceCompleted();
    void MarkComplete();

    bool playing_ = false;
};

}  // namespace nest
