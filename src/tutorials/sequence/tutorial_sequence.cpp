/*
 * Carries a scripted tutorial from its gate to its close, and forwards input blocking and finger
 * pointing to the shared TutorialController. A derived class asks AreAllPrereqsCompleted, calls
 * BeginSequence, sets up each step in its ChangeStep and ends through CloseTutorial, which gives
 * input back, saves and hides the object. Completion is held both in isComplete and in the record
 * behind SaveData: Save copies the flag into the record, and Load reads it back.
 */
#include "tutorials/sequence/tutorial_sequence.h"

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas.h"
#include "foundation/persistence/persistent_data.h"
#include "online/analytics/analytics.h"
#include "tutorials/controller/tutorial_controller.h"

namespace nest {

TutorialController& TutorialSequence::Controller() {
    return TutorialController::Instance();
}

// Reached from the catcher's tap as well as from event handlers: at step 0 it stores 1 and calls
// ChangeStep(1). It has no upper bound, so the override decides what a number past its last step
// does.
void TutorialSequence::AdvanceStep() {
    currentStep = currentStep + 1;
    ChangeStep(currentStep);
}

bool TutorialSequence::AreAllPrereqsCompleted() const {
    if (Controller().tutorialIsPlaying) return false;
    // Empty handles are skipped, so a prerequisite that isn't there doesn't block, and an empty
    // list passes. The sequence's own isComplete plays no part in the answer.
    for (const Handle<TutorialSequence>& before : PrerequisiteTutorialSequences)
        if (before && !before->isComplete) return false;
    return true;
}

// The parameter hides the field of the same name; the field isn't written here and changes when
// the override of ChangeStep stores it.
void TutorialSequence::BeginSequence(int currentStep, bool markCompleteOnStart) {
    TutorialController& controller = Controller();
    controller.BeginSequence();
    // Set before ChangeStep, since a step and the routines it starts may ask IsPlaying at once.
    playing_ = true;
    // With true, completion is saved before any step runs and an interrupted lesson isn't
    // repeated; with false, it is saved only in CloseTutorial.
    if (markCompleteOnStart) MarkComplete();
    // The device's clock: the duration sent at the close is the player's own time.
    auto& counts = PersistentData::CumulativeCount();
    PersistentData::SetCumulativeTime(counts.FTUEStartTime, PersistentData::FTUE_START_TIME,
                                      GetApp().GetClock().LocalNow().ToString());
    // Must come before ChangeStep: a step may close the tutorial straight away, and enabling the
    // view after that would leave it on with nothing playing.
    if (controller.TutorialView) controller.TutorialView->SetEnabled(true);
    ChangeStep(currentStep);
}

void TutorialSequence::OnCompleteStep() {
    Controller().OnStepCompleted();
}

// Overrides do their own cleanup and then call this, because it ends by deactivating the object. A
// sequence marked complete at its start passes through MarkComplete again, which just writes the
// same state.
void TutorialSequence::CloseTutorial() {
    TutorialController& controller = Controller();
    if (controller.TutorialView) controller.TutorialView->SetEnabled(false);
    touchSubject = {};
    controller.EnableAllPieces(nullptr);
    controller.EnableBoardUI();
    controller.EnableHomeUI();
    Analytics::DDNA_LogEvent_ftueflow(SequentialStep, GetId());
    MarkComplete();
    OnSequenceCompleted();
}

void TutorialSequence::OnSequenceCompleted() {
    // Cleared before the controller is told, so whatever it sets off in response finds this
    // sequence no longer playing.
    playing_ = false;
    Controller().CompleteSequence();
    GetObject().SetActive(false);
}

void TutorialSequence::MarkComplete() {
    isComplete = true;
    Save();
}

void TutorialSequence::HideTutorialFingerTap(bool hideScrim) {
    Controller().HideTutorialFingerTap(hideScrim);
}

void TutorialSequence::HideTutorialFingerDrag(bool hideScrim) {
    Controller().HideTutorialFingerDrag(hideScrim);
}

void TutorialSequence::DisableBoardExcept(const std::vector<BoardPiece*>& excludeList) {
    // The list is passed by address and null stands for no exceptions, as in DisableBoardPieces.
    Controller().DisableAllPieces(&excludeList);
}

void TutorialSequence::DeleteTutorial() {
    Destroy(GetObject());
}

// The object's name is the key written to the save record and sent with the analytics event, so
// renaming the object changes both.
std::string TutorialSequence::GetId() const {
    return GetObject().Name();
}

// A record made here carries the id but not isComplete, and isn't handed to the controller; Save
// does both.
std::shared_ptr<TutorialSequenceSaveData> TutorialSequence::GetSaveData() {
    if (!SaveData) {
        SaveData = std::make_shared<TutorialSequenceSaveData>();
        SaveData->TutorialSequenceId = GetId();
    }
    return SaveData;
}

void TutorialSequence::Save() {
    if (!SaveData) SaveData = std::make_shared<TutorialSequenceSaveData>();
    SaveData->IsComplete = isComplete;
    SaveData->TutorialSequenceId = GetId();
    Controller().SaveTutorialSequence(*this);
}

void TutorialSequence::Load(std::shared_ptr<TutorialSequenceSaveData> saveDataSet) {
    // The record is shared, not copied, so a later Save writes into the same one. A null record
    // leaves the sequence incomplete, and the next Save makes a new one.
    SaveData = std::move(saveDataSet);
    isComplete = SaveData && SaveData->IsComplete;
    if (isComplete) GetObject().SetActive(false);
}

void TutorialSequence::ShowItem(int index) {
    // An index outside the list or an empty handle does nothing: with three items, 0 to 2 work
    // while -1 and 3 are ignored. Closing code can therefore hide items without checking which
    // exist.
    if (index >= 0 && index < static_cast<int>(DisplayItems.size()) && DisplayItems[index])
        DisplayItems[index]->SetActive(true);
}

void TutorialSequence::HideItem(int index) {
    if (index >= 0 && index < static_cast<int>(DisplayItems.size()) && DisplayItems[index])
        DisplayItems[index]->SetActive(false);
}

void TutorialSequence::ShowTutorialFingerTap(glm::vec2 position, bool isWorldPosition,
                                             bool shouldBlackoutFocus) {
    Controller().ShowTutorialFingerTap(GetTransform(), position, isWorldPosition, shouldBlackoutFocus);
}

void TutorialSequence::ShowTutorialFingerDrag(glm::vec2 position, glm::vec2 endPosition, bool isWorldPosition,
                                              bool shouldBlackoutFocus) {
    Controller().ShowTutorialFingerDrag(GetTransform(), position, endPosition, isWorldPosition,
                                        shouldBlackoutFocus);
}

void TutorialSequence::EnablePieceInput(BoardPiece& piece, bool enableClick, bool enableDrag) {
    Controller().EnablePieceInput(piece, enableClick, enableDrag);
}

void TutorialSequence::DisableBoardPieces() {
    Controller().DisableAllPieces(nullptr);
}

void TutorialSequence::DisableBoardUI() {
    Controller().DisableBoardUI();
}

void TutorialSequence::EnableBoardUI() {
    Controller().EnableBoardUI();
}

void TutorialSequence::EnableEnergyUI() {
    Controller().EnableEnergyUI();
}

void TutorialSequence::EnableTasks() {
    Controller().EnableTasks();
}

void TutorialSequence::EnableInfoPanel() {
    Controller().EnableInfoPanel();
}

void TutorialSequence::EnableMetaButton() {
    Controller().EnableMetaButton();
}

void TutorialSequence::EnableReward() {
    Controller().EnableReward();
}

void TutorialSequence::DisableHomeUI() {
    Controller().DisableHomeUI();
}

void TutorialSequence::EnableAgeUpButton() {
    Controller().EnableAgeUpButton();
}

void TutorialSequence::EnableBoardButton() {
    Controller().EnableBoardButton();
}

void TutorialSequence::EnableUpgradeTags() {
    Controller().EnableUpgradeTags();
}

void TutorialSequence::EnableQuestPanel(bool enableCloseBtn) {
    Controller().EnableQuestPanel(enableCloseBtn);
}

}  // namespace nest
