/*
 * Keeps the lessons' saved progress and gives a playing lesson its pointers and its hold on the
 * screens. Setup loads the records, then arms the unfinished sequences; a completed one fires
 * OnSequenceCompleted, which Setup has tied to saving. Fingers and mask are built at first use,
 * then moved under whichever parent asks and reused. The enable and disable methods pass the call
 * to the view, board or reward controller concerned and do nothing when it is absent.
 */
#include "tutorials/controller/tutorial_controller.h"

#include <memory>

#include "board/board_screen/ui_view_board.h"
#include "board/grid/board.h"
#include "economy/rewards/reward_controller.h"
#include "economy/rewards/reward_ui.h"
#include "economy/top_bar/ui_view_top.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "foundation/hud/ui_view_home.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/scenes/scene_controller.h"
#include "tutorials/sequence/tutorial_sequence.h"

namespace nest {

namespace {
// May change the scene: a parent without a RectTransform is given one, since the finger and mask
// are built on it.
RectTransform& RectOf(Transform& parent) {
    Object& object = parent.GetObject();
    if (auto* rect = object.GetComponent<RectTransform>()) return *rect;
    return object.AddComponent<RectTransform>();
}

/// Moves a pointer under `parent`, as its first child.
void Adopt(Object& pointer, Transform& parent) {
    pointer.SetParent(&parent.GetObject());
    pointer.SetSiblingIndex(0);
}
}  // namespace

void TutorialController::Setup() {
    OnSequenceCompleted.Add(*this, [this] { OnCompleteSequence(); });
    // Loading comes before activation, which asks IsComplete; without the saved records a finished
    // lesson would be armed again.
    LoadAllTutorialData();
    ActivateTutorialSequences();
    OnSetupComplete();
}

void TutorialController::LoadAllTutorialData() {
    // A copy of the list: a record is shared by identity, so the sequences adopt the very records.
    const auto saved = PersistentData::Data().TutorialSaveDatas;
    for (const std::shared_ptr<TutorialSequenceSaveData>& record : saved) {
        if (!record) continue;
        // Records are matched by id. One that fits no sequence stays in the list untouched, and a
        // sequence without a record keeps the data it has.
        for (const Handle<TutorialSequence>& seq : tutorialSequences)
            if (seq && seq->GetSaveData()->TutorialSequenceId == record->TutorialSequenceId)
                seq->Load(record);
    }
}

// Passes step 0 whatever step a sequence had reached before.
void TutorialController::ActivateTutorialSequences() {
    for (const Handle<TutorialSequence>& seq : tutorialSequences)
        if (seq && !seq->IsComplete()) seq->ListenForTriggers(0);
}

void TutorialController::UnRegisterEvents() {
    for (const Handle<TutorialSequence>& seq : tutorialSequences)
        if (seq) seq->UnRegisterEvents();
}

void TutorialController::BeginSequence() {
    // Set before the event, so its listeners already find a tutorial playing.
    tutorialIsPlaying = true;
    OnSequenceBegun();
}

void TutorialController::CompleteSequence() {
    // Cleared before the event, so a listener that asks finds no tutorial playing. The same event
    // reaches OnCompleteSequence, which saves.
    tutorialIsPlaying = false;
    OnSequenceCompleted();
}

void TutorialController::OnCompleteSequence() {
    // A forced spawn still pending must not outlive the lesson.
    NextForcedSpawnGeneratorData = nullptr;
    // The sequences hand over their state first, so that the save below includes it.
    SaveAllTutorialData();
    PersistentData::Save(false, false);
}

void TutorialController::SaveAllTutorialData() {
    for (const Handle<TutorialSequence>& seq : tutorialSequences)
        if (seq) seq->Save();
}

// Keeps one record for each id. With A and B saved, saving B replaces the second entry, and saving
// C appends a third.
void TutorialController::SaveTutorialSequence(TutorialSequence& seq) {
    if (!OverwriteSaveData(seq)) PersistentData::Data().TutorialSaveDatas.push_back(seq.GetSaveData());
}

bool TutorialController::OverwriteSaveData(TutorialSequence& seq) {
    const std::string id = seq.GetId();
    for (std::shared_ptr<TutorialSequenceSaveData>& record : PersistentData::Data().TutorialSaveDatas) {
        if (record && record->TutorialSequenceId == id) {
            // The list shares the sequence's own record, so later changes to that record show in
            // the list without another call. The loop variable must be a reference, or only a copy
            // of the pointer would change.
            record = seq.GetSaveData();
            return true;
        }
    }
    return false;
}

glm::vec2 TutorialController::WorldToCanvas(glm::vec3 world) const {
    const SceneController* scenes = SceneController::Registered();
    const Camera* camera = scenes ? scenes->GetActiveCamera() : nullptr;
    // With no camera or view to convert with, x and y pass through as they are: (3, 4, 0) gives
    // (3, 4).
    if (!camera || !TutorialView) return glm::vec2(world);
    const glm::vec3 screen = camera->WorldToScreen(world);
    return TutorialView->ScreenToCanvas({screen.x, screen.y});
}

glm::vec2 TutorialController::ToCanvas(glm::vec2 position, bool isWorldPosition) const {
    // A world position arrives without its z and is projected from z = 0; a canvas position is
    // returned unchanged.
    return isWorldPosition ? WorldToCanvas(glm::vec3(position, 0)) : position;
}

// Tap and drag share this one mask, so showing it for one takes it away from the other.
TutorialMask& TutorialController::Mask(Transform& parent, glm::vec2 canvasPoint) {
    if (!mask_) mask_ = BuildTutorialMask(RectOf(parent));
    Adopt(mask_->GetObject(), parent);
    mask_->ShowAt(canvasPoint);
    return *mask_;
}

void TutorialController::ShowTutorialFingerTap(Transform& parent, glm::vec2 position, bool isWorldPosition,
                                               bool shouldBlackoutFocus) {
    if (!fingerTap_) fingerTap_ = BuildTutorialFinger(RectOf(parent));
    Adopt(fingerTap_->GetObject(), parent);
    const glm::vec2 point = ToCanvas(position, isWorldPosition);
    fingerTap_->ShowTap(point);
    // Comes after the finger is adopted. Both are put at index 0, so the mask ends at 0 and pushes
    // the finger to 1; the other order would swap them.
    if (shouldBlackoutFocus) Mask(parent, point);
}

// With hideScrim false the mask stays up without the finger. With true it goes even if a drag had
// shown it.
void TutorialController::HideTutorialFingerTap(bool hideScrim) {
    if (fingerTap_) fingerTap_->Hide();
    if (hideScrim && mask_) mask_->Hide();
}

void TutorialController::ShowTutorialFingerDrag(Transform& parent, glm::vec2 position, glm::vec2 endPosition,
                                                bool isWorldPosition, bool shouldBlackoutFocus) {
    if (!fingerDrag_) fingerDrag_ = BuildTutorialFinger(RectOf(parent));
    Adopt(fingerDrag_->GetObject(), parent);
    // One flag covers both ends, so they must be in the same space. The mask is placed at the
    // start of the drag.
    const glm::vec2 from = ToCanvas(position, isWorldPosition);
    fingerDrag_->ShowDrag(from, ToCanvas(endPosition, isWorldPosition));
    if (shouldBlackoutFocus) Mask(parent, from);
}

void TutorialController::HideTutorialFingerDrag(bool hideScrim) {
    if (fingerDrag_) fingerDrag_->Hide();
    if (hideScrim && mask_) mask_->Hide();
}

void TutorialController::DisablePurseUI() {
    if (UIViewTop* top = UIViewTop::Instance()) top->DisableTopUI();
}

void TutorialController::EnablePurseUI() {
    if (UIViewTop* top = UIViewTop::Instance()) top->EnableTopUI();
}

void TutorialController::EnableEnergyUI() {
    if (UIViewTop* top = UIViewTop::Instance()) top->EnableEnergyUI();
}

// The two switches are independent: the chest lessons pass true and false, so that a piece can be
// tapped but not moved.
void TutorialController::EnablePieceInput(BoardPiece& piece, bool enableClick, bool enableDrag) {
    if (Board* board = Board::Registered()) board->EnablePieceInput(piece, enableClick, enableDrag);
}

void TutorialController::DisableAllPieces(const std::vector<BoardPiece*>* excludeList) {
    if (Board* board = Board::Registered()) board->DisableAllPieces(excludeList);
}

void TutorialController::EnableAllPieces(const std::vector<BoardPiece*>* excludeList) {
    if (Board* board = Board::Registered()) board->EnableAllPieces(excludeList);
}

// The top bar is disabled along with the board view, and even when there is no board view.
void TutorialController::DisableBoardUI() {
    if (UIViewBoard* view = UIViewBoard::Instance()) view->DisableUI();
    DisablePurseUI();
}

void TutorialController::EnableBoardUI() {
    if (UIViewBoard* view = UIViewBoard::Instance()) view->EnableUI();
    EnablePurseUI();
}

void TutorialController::EnableTasks() {
    if (UIViewBoard* view = UIViewBoard::Instance()) view->EnableAllTasks();
}

// Gives back one part of the screen after DisableBoardUI, leaving the rest as it was.
void TutorialController::EnableInfoPanel() {
    if (UIViewBoard* view = UIViewBoard::Instance()) view->EnableInfoPanel();
}

void TutorialController::EnableMetaButton() {
    if (UIViewBoard* view = UIViewBoard::Instance()) view->EnableMetaButton();
}

void TutorialController::EnableReward() {
    RewardController* rewards = RewardController::Registered();
    // The controller can be there without its UI, so both are checked before the button is
    // switched on.
    if (rewards && rewards->RewardUI) rewards->RewardUI->ToggleButton(true);
}

// Home and board share the top bar: DisableHomeUI followed by EnableBoardUI leaves the home
// disabled but the top bar enabled.
void TutorialController::DisableHomeUI() {
    if (UIViewHome* view = UIViewHome::Instance()) view->DisableUI();
    DisablePurseUI();
}

void TutorialController::EnableHomeUI() {
    if (UIViewHome* view = UIViewHome::Instance()) view->EnableUI();
    EnablePurseUI();
}

void TutorialController::EnableAgeUpButton() {
    if (UIViewHome* view = UIViewHome::Instance()) view->EnableAgeUpButton();
}

void TutorialController::EnableBoardButton() {
    if (UIViewHome* view = UIViewHome::Instance()) view->EnableBoardButton();
}

void TutorialController::EnableUpgradeTags() {
    if (UIViewHome* view = UIViewHome::Instance()) view->EnableUpgradeTags();
}

// The caller chooses whether the panel's close button is enabled too, so a lesson can allow the
// panel without it.
void TutorialController::EnableQuestPanel(bool enableCloseBtn) {
    if (UIViewHome* view = UIViewHome::Instance()) view->EnableQuestPanel(enableCloseBtn);
}

}  // namespace nest
