/*
 * Runs the board screen's shared services: the button to the home set, the mark that shows when an
 * upgrade is affordable, pop-up messages and flying items from the UI pool, and the switches that
 * block input. Init subscribes to currency changes and OnOpen repeats the same check, so the mark
 * follows the wallet. The input switches come in Disable and Enable pairs, which DisableUI and
 * EnableUI call as a set.
 */
#include "board/board_screen/ui_view_board.h"

#include "board/info_panel/item_info_panel.h"
#include "board/merge/merge_piece_controller.h"
#include "board/storage/ui_view_storage.h"
#include "economy/task_cards/board_task_view.h"
#include "economy/top_bar/move_to_ui.h"
#include "economy/top_bar/popup_text.h"
#include "economy/wallets/currency_manager.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "foundation/framework/ui_controller.h"
#include "foundation/presentation/object_pooler.h"
#include "foundation/scenes/scene_controller.h"
#include "home/sets/home_set.h"
#include "home/upgrades/upgrade_controller.h"

namespace nest {

void UIViewBoard::Init(UIController& uiController) {
    UIView::Init(uiController);
    if (ToHomeButton)
        ToHomeButton->OnClick.Add(*this, [] { SceneController::Instance().SetScene(GameScenes::Home); });
    // Registered with this view as the owner, like the button's handler above.
    CurrencyManager::OnCurrencyChanged().Add(
        *this, [this](int amount, int newTotal) { AffordUpgradeCheck(amount, newTotal); });
}

void UIViewBoard::OnOpen() {
    UIView::OnOpen();
    // Brings the mark up to date on opening, without waiting for the next currency change.
    AffordUpgradeCheck(0, CurrencyManager::Currency());
}

void UIViewBoard::OnClose() {
    UIView::OnClose();
    // The hint waits while the home set shows and starts counting again from here.
    if (MergePieceController* merge = MergePieceController::Registered()) merge->InactivityCheck();
}

// Ignores both numbers and asks the upgrade controller afresh; they are there to fit the currency
// event. With no controller registered the mark is switched off.
void UIViewBoard::AffordUpgradeCheck(int, int) {
    const UpgradeController* upgrades = UpgradeController::Registered();
    ToggleAttention(upgrades && upgrades->CanAffordCheck());
}

void UIViewBoard::ToggleAttention(bool toggle) {
    if (Attention) Attention->SetActive(toggle);
}

// Goes from world to screen through the camera of the set being shown, then from screen to canvas,
// and drops the depth. Any scene other than Home uses the board set's camera. Without a camera or
// canvas the world position comes back unchanged.
glm::vec3 UIViewBoard::WorldToCanvas(glm::vec3 world) const {
    const SceneController& scenes = SceneController::Instance();
    const Set* set = scenes.CurrentGameScene == GameScenes::Home
                         ? static_cast<const Set*>(scenes.HomeSet.Get())
                         : scenes.BoardSet.Get();
    const Camera* camera = set ? set->Camera.Get() : nullptr;
    if (!camera || !_Canvas) return world;
    const glm::vec3 screen = camera->WorldToScreen(world);
    const glm::vec2 point = _Canvas->ScreenToCanvas({screen.x, screen.y});
    return {point, 0};
}

// With worldReposition false, the position is taken as a canvas point already. If the pool is
// absent or hands out nothing, the message is dropped silently.
void UIViewBoard::ShowMessage(std::string message, glm::vec3 position, bool worldReposition) {
    const glm::vec3 point = worldReposition ? WorldToCanvas(position) : position;
    if (!_UIController || !_UIController->UIPool) return;
    Handle<Object> copy = _UIController->UIPool->SpawnFromPool(PopupText::kPoolTag, point);
    if (!copy) return;
    if (auto* text = copy->GetComponent<PopupText>()) text->ShowMessage(message, point);
}

// Returns null when there is no pool, no copy or no MoveToUI on the copy, so callers must test the
// result.
MoveToUI* UIViewBoard::CreateMoveToUI() {
    if (!_UIController || !_UIController->UIPool) return nullptr;
    Handle<Object> copy = _UIController->UIPool->SpawnFromPool(MoveToUI::kPoolTag, GetTransform().Position());
    return copy ? copy->GetComponent<MoveToUI>() : nullptr;
}

// Falls back to the zero vector when the button or its rect is absent, which a caller can't tell
// from a real position at zero.
glm::vec3 UIViewBoard::GetHomeButtonPos() const {
    if (!ToHomeButton) return {};
    const RectTransform* rect = ToHomeButton->GetComponent<RectTransform>();
    return rect ? glm::vec3(rect->CanvasCenter(), 0) : glm::vec3{};
}

void UIViewBoard::DisableUI() {
    DisableAllTasks();
    DisableInfoPanel();
    DisableMetaButton();
    DisableStorageButton();
}

void UIViewBoard::EnableUI() {
    EnableAllTasks();
    EnableInfoPanel();
    EnableMetaButton();
    EnableStorageButton();
}

// Starts by blocking everything, then gives back only the info panel if toggle is true. Passing
// false doesn't restore the screen; that takes EnableUI.
void UIViewBoard::ToggleUIForGenerator(bool toggle) {
    DisableUI();
    if (toggle) EnableInfoPanel();
}

void UIViewBoard::DisableAllTasks() {
    // The flag is set even when there is no task view, so the wanted state is still recorded.
    tasksEnabled_ = false;
    if (BoardTaskView) BoardTaskView->DisableAllRequests();
}

void UIViewBoard::EnableAllTasks() {
    tasksEnabled_ = true;
    if (BoardTaskView) BoardTaskView->EnableAllRequests();
}

void UIViewBoard::DisableInfoPanel() {
    if (ItemInfoPanel) ItemInfoPanel->DisableInput();
}

void UIViewBoard::EnableInfoPanel() {
    if (ItemInfoPanel) ItemInfoPanel->EnableInput();
}

void UIViewBoard::DisableMetaButton() {
    // Only stops the group from catching touches; the button stays visible. This is a plain flag
    // and not a count, so one enabling call undoes any number of disabling ones.
    if (ToHomeGroup) ToHomeGroup->blocksRaycasts = false;
}

void UIViewBoard::EnableMetaButton() {
    if (ToHomeGroup) ToHomeGroup->blocksRaycasts = true;
}

void UIViewBoard::DisableStorageButton() {
    // The storage button belongs to another view, reached through its instance; without one the
    // call does nothing.
    if (UIViewStorage* storage = UIViewStorage::Instance()) storage->DisableStorageButton();
}

void UIViewBoard::EnableStorageButton() {
    if (UIViewStorage* storage = UIViewStorage::Instance()) storage->EnableStorageButton();
}

}  // namespace nest
