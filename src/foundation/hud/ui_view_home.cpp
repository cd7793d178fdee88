/*
 * Runs the home screen: it wires the buttons, decides when the marker that points to the board
 * appears, and gives other code ways to show, hide or block the screen's parts. Opening the
 * screen, buying an upgrade and levelling up all lead to StartNotificationCheck, which cancels the
 * wait in progress and may begin a new one. Tags and flying stars come from the pool of the
 * UIController received in Init, so those methods yield nothing before Init. Most handles are
 * tested before use, so a part that is not set is skipped.
 */
#include "foundation/hud/ui_view_home.h"

#include <fmt/format.h>

#include "economy/daily_missions/ui_view_daily_mission.h"
#include "economy/levels/level_controller.h"
#include "economy/tasks/task_controller.h"
#include "economy/top_bar/move_to_ui.h"
#include "economy/top_bar/ui_view_top.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/dialogs/ui_view_dialog.h"
#include "foundation/framework/ui_controller.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/save_manager.h"
#include "foundation/presentation/object_pooler.h"
#include "foundation/scenes/scene_controller.h"
#include "home/album/ui_view_album.h"
#include "home/decor/change_tag.h"
#include "home/quest/quest_panel.h"
#include "home/upgrades/upgrade_controller.h"
#include "home/upgrades/upgrade_tag.h"
#include "online/ads/ad_mgr.h"
#include "store/offers/ui_view_special_offer.h"

namespace nest {

namespace {

// Blocking leaves the group visible and merely stops it from catching the pointer; SetShown below
// switches the whole object instead.
void SetBlocking(const Handle<CanvasGroup>& group, bool blocks) {
    if (group) group->blocksRaycasts = blocks;
}

void SetInteractable(const Handle<Button>& button, bool interactable) {
    if (button) button->interactable = interactable;
}

void SetShown(const Handle<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void UIViewHome::Init(UIController& uiController) {
    // The base goes first: it registers this instance and its canvas and stores the controller
    // that the pool methods below need.
    UIView::Init(uiController);
    if (ToBoardButton) ToBoardButton->OnClick.Add(*this, [this] { ToBoard(); });
    // A purchase or a new level can change whether an age-up waits, so both run the check again.
    UpgradeController::Instance().OnUpgradePurchased.Add(*this,
                                                         [this](UpgradeData&) { StartNotificationCheck(); });
    LevelController::Instance().OnLevelUp.Add(*this, [this] { StartNotificationCheck(); });
    // The age-up button is the home age meter's own, which opens the age-up view itself.
    if (AlbumButton) AlbumButton->OnClick.Add(*this, [] { UIViewAlbum::Open(); });
    if (DailyMissionButton) DailyMissionButton->OnClick.Add(*this, [] { UIViewDailyMission::Open(); });
}

void UIViewHome::ToBoard() {
    AdMgr::Instance().SetFirstInterTime();
    SceneController::Instance().SetScene(GameScenes::Board);
}

void UIViewHome::OnOpen() {
    UIView::OnOpen();
    // The marker is hidden on every opening and comes back only after a full wait, even if it was
    // showing when the screen closed.
    SetAttention(false);
    // A story that ends opens this screen from its own closing, while it still counts as open: the
    // check waits for the end of the frame, when the story is over.
    StartRoutine(CheckAfterThisFrame(Handle<UIViewHome>(this)));
    if (AlbumButton) ToggleAlbumButton(true);
    if (DailyMissionButton) ToggleDailyMissionButton(true);
}

void UIViewHome::OnClose() {
    UIView::OnClose();
    // TODO(events): hide the event button.
}

void UIViewHome::StartNotificationCheck() {
    // A wait begun earlier must not bring the marker once the age-up waits, during a story or with
    // nothing left on the board.
    PlayRoutine.Stop();
    if (LevelController::CanLevelUp()) {
        // The age meter's own mark calls the player now; the event button keeps its visibility.
        SetAttention(false);
        return;
    }
    // Registered neither searches for nor creates a controller, so this check has no side effect;
    // without one there is no marker.
    const TaskController* tasks = TaskController::Registered();
    if (UIViewDialog::IsOpen() || !tasks || tasks->TrackedTasks() <= 0) return;
    // The routine is kept so that the next check can stop it, which leaves at most one wait
    // running.
    PlayRoutine = StartRoutine(ShowHintLater(Handle<UIViewHome>(this)));
    // TODO(events): EventButton::ShowButton(), which shows it only for a set-up event.
}

// The view is passed as a handle and tested after the wait, because it may be destroyed in the
// meantime; ShowHintLater does the same.
Routine<> UIViewHome::CheckAfterThisFrame(Handle<UIViewHome> view) {
    co_await EndOfFrame();
    if (view) view->StartNotificationCheck();
}

Routine<> UIViewHome::ShowHintLater(Handle<UIViewHome> view) {
    co_await Seconds(kHintSeconds);
    if (view) view->SetAttention(true);
}

void UIViewHome::SetAttention(bool shown) {
    SetShown(attention, shown);
}

void UIViewHome::ToggleAlbumButton(bool toggle) {
    // On the event board the button is left as it is, neither shown nor hidden.
    if (SaveManager::IsEventBoard() || !AlbumButton) return;
    // Asking to show it is not enough: with CurrentTaskListId at 0 the button stays hidden, and
    // from 1 on it shows.
    AlbumButton->GetObject().SetActive(toggle && PersistentData::Data().CurrentTaskListId > 0);
}

void UIViewHome::ToggleDailyMissionButton(bool toggle) {
    if (SaveManager::IsEventBoard() || !DailyMissionButton) return;
    const bool shown = toggle && UIViewDailyMission::IsActive();
    DailyMissionButton->GetObject().SetActive(shown);
    if (!shown) return;
    // Setup runs on each call that leaves the button shown, so repeated calls set the missions up
    // again.
    if (UIViewDailyMission* missions = UIViewDailyMission::Instance()) missions->Setup();
}

// Greys the buttons' input in or out without changing their visibility, which ToggleAlbumButton,
// ToggleDailyMissionButton and the to-board methods control.
void UIViewHome::ToggleHomeButtons(bool toggle) {
    SetInteractable(AlbumButton, toggle);
    SetInteractable(DailyMissionButton, toggle);
    SetInteractable(ToBoardButton, toggle);
    UIViewSpecialOffer::SetOfferWall(toggle);
    // TODO(events): show or hide the event button with them.
}

void UIViewHome::ToggleAgeUp(bool toggle) {
    SetShown(AgeMeter, toggle);
}

void UIViewHome::ToggleUpgradeContainer(bool toggle) {
    if (UpgradeContainer) UpgradeContainer->GetObject().SetActive(toggle);
}

void UIViewHome::HideToBoardButton() {
    if (ToBoardButton) ToBoardButton->GetObject().SetActive(false);
    // Raised even when there is no button or it was hidden already, so listeners must accept
    // repeats.
    OnBoardButtonHidden();
}

void UIViewHome::ShowToBoardButton() {
    if (ToBoardButton) ToBoardButton->GetObject().SetActive(true);
    OnBoardButtonShown();
}

glm::vec3 UIViewHome::GetBoardButtonPos() const {
    const auto* rect = ToBoardButton ? ToBoardButton->GetObject().GetComponent<RectTransform>() : nullptr;
    // Zero stands for a missing button; a caller cannot tell it from a real centre at the origin.
    return rect ? glm::vec3(rect->CanvasCenter(), 0) : glm::vec3(0);
}

glm::vec3 UIViewHome::GetAgeUpButtonPos() const {
    // The button's own position comes first, then the meter's, and zero when neither is set.
    if (AgeUpButton) return AgeUpButton->GetObject().GetTransform().Position();
    return AgeMeter ? AgeMeter->GetTransform().Position() : glm::vec3(0);
}

void UIViewHome::ShowQuestPanel(UpgradeData& data, UpgradeTag* tag) {
    if (QuestPanel) QuestPanel->Show(data, tag);
    OnQuestPanelShown(data);
}

// Returns null without a controller or pool, when the pool hands out nothing, or when the copy has
// no UpgradeTag, so callers must test the result. The copy starts at this screen's position.
UpgradeTag* UIViewHome::GetUpgradeTag() {
    ObjectPooler* pool = _UIController ? _UIController->UIPool.Get() : nullptr;
    if (!pool) return nullptr;
    Handle<Object> copy = pool->SpawnFromPool(kUpgradeTagPool, GetTransform().Position());
    return copy ? copy->GetComponent<UpgradeTag>() : nullptr;
}

// Takes the same path as GetUpgradeTag with another pool, and returns null in the same cases.
ChangeTag* UIViewHome::GetChangeTag() {
    ObjectPooler* pool = _UIController ? _UIController->UIPool.Get() : nullptr;
    if (!pool) return nullptr;
    Handle<Object> copy = pool->SpawnFromPool(kChangeTagPool, GetTransform().Position());
    return copy ? copy->GetComponent<ChangeTag>() : nullptr;
}

Image* UIViewHome::StarTarget() {
    // The icon belongs to the top bar, so it is looked up on first use and again whenever the
    // handle is empty; the result is still null when there is no top bar.
    if (!StarIcon)
        if (UIViewTop* top = UIViewTop::Instance()) StarIcon = Handle<Image>(top->GetCoinIcon());
    return StarIcon.Get();
}

void UIViewHome::ExploreStars(glm::vec3 startingPos) {
    ObjectPooler* pool = _UIController ? _UIController->UIPool.Get() : nullptr;
    Image* target = StarTarget();
    // Checked before spawning, so no star leaves the pool without a target to fly to.
    if (!pool || !target) return;
    for (int i = 0; i < kExploreStarCount; ++i) {
        Handle<Object> copy = pool->SpawnFromPool(MoveToUI::kPoolTag, startingPos);
        // A copy that is missing or has no MoveToUI is skipped, and the remaining stars still fly.
        if (MoveToUI* star = copy ? copy->GetComponent<MoveToUI>() : nullptr)
            star->Explode(*target, startingPos, kExploreStarSeconds, {});
    }
}

void UIViewHome::BumpToBoardButton() {
    if (!ToBoardButton) return;
    Object& button = ToBoardButton->GetObject();
    // Objects have no number of their own; the address names this button for as long as it lives.
    const std::string id = fmt::format("{}_bump_animation", static_cast<const void*>(&button));
    Tweens& tweens = GetApp().GetTweens();
    // Puts back a bump still in progress before the next one starts; otherwise quick repeats would
    // punch from a scale already changed.
    tweens.Rewind(id);
    tweens
        .PunchScale(Handle<Object>(&button), glm::vec3(kBumpPunch), kBumpSeconds, kBumpVibrato,
                    kBumpElasticity)
        .SetId(id);
}

// Blocks input part by part while everything stays visible. These are plain flags, not a count:
// one EnableUI undoes any number of DisableUI calls.
void UIViewHome::DisableUI() {
    DisableAgeUpButton();
    DisableBoardButton();
    DisableUpgradeTags();
    DisableQuestPanel();
}

void UIViewHome::EnableUI() {
    EnableAgeUpButton();
    EnableBoardButton();
    EnableUpgradeTags();
    // Passing true turns on the panel's close button as well; a caller that wants it off must call
    // EnableQuestPanel(false) after EnableUI.
    EnableQuestPanel(true);
}

void UIViewHome::DisableAgeUpButton() {
    SetBlocking(AgeUpGroup, false);
}

void UIViewHome::EnableAgeUpButton() {
    // Without an age-up button the group stays as it was, whereas disabling does not ask for the
    // button.
    if (AgeUpButton) SetBlocking(AgeUpGroup, true);
}

void UIViewHome::DisableBoardButton() {
    SetBlocking(BoardButtonGroup, false);
}

void UIViewHome::EnableBoardButton() {
    SetBlocking(BoardButtonGroup, true);
}

void UIViewHome::DisableUpgradeTags() {
    // One flag on the container's group covers the tags beneath it, so they need not be visited
    // one by one.
    SetBlocking(UpgradeContainer, false);
}

void UIViewHome::EnableUpgradeTags() {
    SetBlocking(UpgradeContainer, true);
}

void UIViewHome::DisableQuestPanel() {
    if (QuestPanel) QuestPanel->DisableInput();
}

void UIViewHome::EnableQuestPanel(bool enableCloseBtn) {
    if (QuestPanel) QuestPanel->EnableInput(enableCloseBtn);
}

}  // namespace nest
