/*
 * Drives one task card from filling to removal. Setup binds a task and looks up its live tracking,
 * and Refresh later re-reads that state, redraws the slots and decides whether the complete button
 * shows. Pressing the button runs Complete, which collects the flight pictures, lets
 * TaskController finish the task, then starts AnimateRewards to pay the coins and give the card
 * back to BoardTaskView. The card owns neither its task data nor its tracking: the controller
 * drops the tracking on completion, so the pointer is cleared at that moment.
 */
#include "economy/task_cards/request_ui.h"

#include "board/board_screen/ui_view_board.h"
#include "board/merge/merge_piece_controller.h"
#include "board/merge/piece_data.h"
#include "board/pieces/board_piece.h"
#include "economy/daily_missions/ui_view_daily_mission.h"
#include "economy/rewards/owed_rewards.h"
#include "economy/task_cards/board_task_view.h"
#include "economy/task_cards/card_flights.h"
#include "economy/task_cards/merge_object_ui.h"
#include "economy/tasks/task_controller.h"
#include "economy/top_bar/move_to_ui.h"
#include "economy/top_bar/ui_view_top.h"
#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/audio/haptic_controller.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/save_manager.h"
#include "home/vacation/vacation_upgrade_controller.h"

namespace nest {

namespace {
// Both the length of the flights and the wait before the coins burst, so the burst comes as the
// flights end.
constexpr float kFlightSeconds = 1.0f;
constexpr float kShrinkSeconds = 0.35f;
constexpr int kIconPixels = 200;
}  // namespace

void RequestUI::Setup(const TaskData& data) {
    _TaskData = &data;
    _Tracking = nullptr;
    GetObject().SetActive(true);
    GetObject().SetName("Request_" + data.Id);
    // Slots are hidden first because SetAvailable shows just those the new task needs; a reused
    // card would otherwise keep slots of its previous task.
    for (const auto& slot : MergeObjectUI)
        if (slot) slot->GetObject().SetActive(false);
    if (TaskNameText) TaskNameText->text = Strings::Get(data.TitleKey());
    if (CoinRewardText) CoinRewardText->text = "+" + std::to_string(data.CurrencyReward);
    if (CompleteButton.root) CompleteButton.root->SetName("Complete_" + data.Id);
    const bool reward = !data.Rewards.empty();
    if (RewardContainer) RewardContainer->SetActive(reward);
    if (reward && RewardIcon) {
        const std::string icon = PieceIcon(data.Rewards.front().RewardType, data.Rewards.front().RewardLevel);
        if (!icon.empty()) RewardIcon->SetSprite(App::Current().GetAssets().GetSprite(icon, kIconPixels));
    }
    // A task without a record reads as Complete, so the card then stays without a tracking and
    // CheckCompleted returns at once.
    CurrentProgress = TaskController::Instance().GetTaskProgress(data.Id);
    if (CurrentProgress == TaskProgress::Available) SetAvailable();
    CheckCompleted();
}

void RequestUI::SetAvailable() {
    if (!_TaskData) return;
    _Tracking = TaskController::Instance().GetTaskTracking(_TaskData->Id);
    if (!_Tracking) return;
    // Stops at the shorter of the two lists. With 3 requirements and 2 slots the third has no
    // slot, yet still counts, since the controller judges completion from the tracking.
    for (std::size_t i = 0; i < MergeObjectUI.size() && i < _Tracking->ItemTracking.size(); ++i)
        if (MergeObjectUI[i]) MergeObjectUI[i]->Setup(_Tracking->ItemTracking[i]);
    if (CompleteButton.root) CompleteButton.root->SetActive(true);
}

// Shows or hides the complete button, and moves a finished card to the front of its row when an
// unfinished one is among the cards compared.
void RequestUI::CheckCompleted() {
    if (!_Tracking || !CompleteButton.button) return;
    // Removed before it is added again below, so repeated refreshes leave a single handler on the
    // button.
    CompleteButton.button->OnClick.RemoveOwner(*this);
    if (!_Tracking->TaskCompleted) {
        CompleteButton.root->SetActive(false);
        return;
    }
    CompleteButton.button->OnClick.Add(*this, [this] { Complete(); });
    CompleteButton.root->SetActive(true);
    Object* parent = GetObject().Parent();
    if (!parent) return;
    std::vector<Object*> active;
    for (Object* child : parent->Children())
        if (child->ActiveSelf()) active.push_back(child);
    // The last active child takes no part in the comparison. With A unfinished, B this card and C
    // last, A and B are looked at, A is unfinished, and the row becomes B, A, C.
    if (!active.empty()) active.pop_back();
    TaskController& tasks = TaskController::Instance();
    for (Object* child : active) {
        const RequestUI* card = child->GetComponent<RequestUI>();
        if (!card || !card->_TaskData) continue;
        // Another card's own pointer may name a tracking that a completion has just removed.
        const TaskTracking* tracking = tasks.GetTaskTracking(card->_TaskData->Id);
        if (tracking && !tracking->TaskCompleted) {
            GetObject().SetSiblingIndex(0);
            LayoutRebuilder::MarkLayoutDirty(*this);
            break;
        }
    }
}

// Redraws the slots while the tracking is the same one, and otherwise binds the current one
// through SetAvailable, which also covers a task that has just opened.
void RequestUI::Refresh() {
    if (!_TaskData) return;
    TaskController& tasks = TaskController::Instance();
    const TaskProgress progress = tasks.GetTaskProgress(_TaskData->Id);
    if (progress == TaskProgress::Available) {
        // A tracking rebuilt since the last look (a new list of trackings) is taken afresh.
        if (CurrentProgress == TaskProgress::Available && _Tracking == tasks.GetTaskTracking(_TaskData->Id)) {
            for (std::size_t i = 0;
                 i < MergeObjectUI.size() && _Tracking && i < _Tracking->ItemTracking.size(); ++i)
                if (MergeObjectUI[i]) MergeObjectUI[i]->Refresh();
        } else {
            SetAvailable();
        }
        CheckCompleted();
    }
    // Written last, because the branch above compares the new progress with the one from the
    // previous refresh.
    CurrentProgress = progress;
}

void RequestUI::Complete() {
    if (!_Tracking || !_TaskData) return;
    // Taken before the completion takes the pieces off the board.
    std::vector<CardFlight> flights = ConsumedFlights(*_Tracking, MergeObjectUI, *this);
    const TaskData& data = *_TaskData;
    const int coinId = TaskController::Instance().CompleteTask(*_Tracking, data);
    // The tracking has left the open list.
    _Tracking = nullptr;
    CompleteButton.root->SetActive(false);
    CompleteButton.button->OnClick.RemoveOwner(*this);
    StartRoutine(AnimateRewards(Handle<RequestUI>(this), std::move(flights), coinId));
    ++PersistentData::Data()._completeTasks;
    UIViewDailyMission::CheckMissionCompletion(false);
    SaveManager::Save(false, false);
    VacationUpgradeController::AddToGoalPrereqs({.name = "Task",
                                                 .amount = 1,
                                                 .category = VacationGoalPrereqCategory::Task,
                                                 .mergeType = MergeType(0)});
}

// Static and given a handle, since the card may be gone or handed out anew during a wait; the
// handle is tested after each one. Coins not paid by then remain recorded as owed.
Routine<> RequestUI::AnimateRewards(Handle<RequestUI> self, std::vector<CardFlight> flights, int coinId) {
    Launch(flights, kFlightSeconds);
    co_await Seconds(kFlightSeconds);
    if (!self) co_return;
    HapticController::Haptic(HapticType::Success, 0.2f, true);
    // The callback captures the grant's id alone, so the payment does not depend on the card still
    // existing when it runs.
    UIViewTop::ExplodeCurrency(CanvasPoint(*self), 1, MergeType::Coins, 0.2f, {},
                               [coinId] { OwedRewards::Pay(coinId); });
    Handle<Object> card(&self->GetObject());
    // The layout is marked dirty at each step so that the row follows the shrinking card instead
    // of jumping when it is removed.
    App::Current().GetTweens().Scale(card, glm::vec3(0, 0, 1), kShrinkSeconds).OnUpdate([card] {
        if (card) LayoutRebuilder::MarkLayoutDirty(*card->GetComponent<RectTransform>());
    });
    // As long as the shrink, so the card leaves the row 1.35 seconds after the routine starts (1.0
    // + 0.35).
    co_await Seconds(kShrinkSeconds);
    if (!self) co_return;
    self->_Tracking = nullptr;
    if (BoardTaskView* view = BoardTaskView::Registered()) view->RemoveTask(*self);
}

void RequestUI::DisableInteraction() {
    if (cg) cg->blocksRaycasts = false;
}

void RequestUI::EnableInteraction() {
    if (cg) cg->blocksRaycasts = true;
}

void RequestUI::OnEnable() {
    // The ring hands a card out anew once every card has been used, which ends every handle to
    // it, its own parts' included.
    for (Handle<nest::MergeObjectUI>& slot : MergeObjectUI) slot.Retake();
    RewardContainer.Retake();
    RewardIcon.Retake();
    CompleteButton.Retake();
    CoinRewardText.Retake();
    TaskNameText.Retake();
    cg.Retake();
}

// Clicks are restored here so that a card disabled while its interaction was off does not come
// back from the pool unresponsive.
void RequestUI::OnDisable() {
    EnableInteraction();
}

}  // namespace nest
