/*
 * Keeps the row of request cards in step with the save's current task list. Start waits out the
 * frame, subscribes to level-ups and calls OnStart, which empties the row and starts
 * PopulateTaskList. That routine also runs after a level-up and after RemoveTask, adding a pooled
 * card for each available task that has none yet. TaskUIList is the shared record of what is
 * shown, and the lookups, bulk toggles and placeholder check all read it.
 */
#include "economy/task_cards/board_task_view.h"

#include <algorithm>

#include "economy/bonus_tasks/bonus_task_ui.h"
#include "economy/daily_tasks/daily_tasks.h"
#include "economy/levels/level_controller.h"
#include "economy/rewards/reward_controller.h"
#include "economy/task_cards/request_ui.h"
#include "economy/task_cards/task_ui_preview.h"
#include "economy/tasks/task_controller.h"
#include "economy/tasks/task_list_db.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "foundation/persistence/save_manager.h"
#include "foundation/presentation/object_pooler.h"

namespace nest {

void BoardTaskView::Start() {
    StartRoutine(StartAfterFrame(Handle<BoardTaskView>(this)));
}

// The wait can outlast the view, so the handle is tested before anything is touched. Without a
// registered LevelController the row still fills, but gets no level-up calls.
Routine<> BoardTaskView::StartAfterFrame(Handle<BoardTaskView> self) {
    co_await EndOfFrame();
    if (!self) co_return;
    if (LevelController* levels = LevelController::Registered())
        levels->OnLevelUp.Add(*self, [raw = self.Get()] { raw->OnLevelUp(); });
    self->OnStart();
}

void BoardTaskView::OnStart() {
    ResetList();
    StartRoutine(PopulateTaskList(Handle<BoardTaskView>(this)));
}

void BoardTaskView::ResetList() {
    // Cards belong to the pool, so they are switched off rather than destroyed, and only the
    // handles are dropped.
    for (const Handle<RequestUI>& card : TaskUIList)
        if (card) card->GetObject().SetActive(false);
    TaskUIList.clear();
}

void BoardTaskView::OnLevelUp() {
    StartRoutine(PopulateTaskList(Handle<BoardTaskView>(this)));
}

bool BoardTaskView::Listed(const RequestUI& card) const {
    return std::any_of(TaskUIList.begin(), TaskUIList.end(),
                       [&](const Handle<RequestUI>& listed) { return listed.Get() == &card; });
}

// Safe to start again while cards are showing, because tasks that already have a card are skipped.
Routine<> BoardTaskView::PopulateTaskList(Handle<BoardTaskView> self) {
    TaskController& tasks = TaskController::Instance();
    const TaskList* list = tasks.GetTaskList(SaveManager::GetTaskId());
    ObjectPooler* pool = self->Pool.Get();
    if (list && pool) {
        // Walks the list from its end, so of several tasks opened together the last listed gets
        // its card first.
        for (auto task = list->Tasks.rbegin(); task != list->Tasks.rend(); ++task) {
            if (self->GetTaskUI(task->Id)) continue;
            if (tasks.GetTaskProgress(task->Id) != TaskProgress::Available) continue;
            Handle<Object> copy = pool->SpawnFromPool(RequestUI::kPoolTag, glm::vec3(0));
            RequestUI* card = copy ? copy->GetComponent<RequestUI>() : nullptr;
            if (!card) break;
            // The ring is as long as the longest list, so a copy handed out again was not shown.
            card->Setup(*task);
            self->TaskUIList.push_back(Handle<RequestUI>(card));
            self->OnTaskAdded(*card);
            copy->GetTransform().localScale = glm::vec3(0, 0, 1);
            // The row is laid out again on every tween step, so it follows the card's scale from 0
            // to 1. The handle is tested because the tween may outlive the view.
            App::Current().GetTweens().Scale(copy, glm::vec3(1), kGrowSeconds).OnUpdate([self] {
                if (self) self->RebuildLayout();
            });
        }
    }
    self->RebuildLayout();
    self->ToggleReward();
    co_await Seconds(kSettleSeconds);
    if (!self) co_return;
    self->ShowPreviewCheck();
    self->ToggleReward();
}

void BoardTaskView::ToggleReward() {
    const RewardController* rewards = RewardController::Registered();
    const float target = rewards && rewards->GetRewardCount() > 0 ? kRewardRoom : 0.0f;
    // Stopping the old tween first keeps two from driving the same value. The new one starts from
    // the current room: if the stack empties at 140, it runs from 140 to 0.
    rewardRoomTween_.Kill();
    if (target == rewardRoom_) return;
    rewardRoomTween_ = App::Current()
                           .GetTweens()
                           .To<float>([this] { return rewardRoom_; },
                                      [this](float room) { SetRewardRoom(room); }, target, kRewardRoomSeconds)
                           .SetTarget(*this);
}

// Applies only the difference from the last room, so the layout's own size and position are kept
// underneath.
void BoardTaskView::SetRewardRoom(float room) {
    auto* rect = GetComponent<RectTransform>();
    if (!rect) return;
    const float change = room - rewardRoom_;
    rewardRoom_ = room;
    rect->sizeDelta.x -= change;
    // Offsets the pivot so that the right edge stays put. With a pivot of 0.5 and a change of 350,
    // the width drops by 350 and the position moves 175, which brings the left edge in by 350.
    rect->anchoredPosition.x += change * (1.0f - rect->pivot.x);
}

void BoardTaskView::Refresh() {
    for (const Handle<RequestUI>& card : TaskUIList)
        if (card) card->Refresh();
    // TODO(events): the seasonal card refreshes here once it exists.
    if (DailyTaskUI) DailyTaskUI->Refresh();
    if (BonusTaskUI) BonusTaskUI->Refresh();
}

void BoardTaskView::RemoveTask(RequestUI& card) {
    card.GetObject().SetActive(false);
    // The card must leave the list before the routine looks for tasks to add. Dead handles are
    // swept out in the same pass.
    std::erase_if(TaskUIList,
                  [&](const Handle<RequestUI>& listed) { return !listed || listed.Get() == &card; });
    card._TaskData = nullptr;
    StartRoutine(PopulateTaskList(Handle<BoardTaskView>(this)));
}

void BoardTaskView::ShowPreviewCheck() {
    if (!TaskUIPreview) return;
    if (TaskUIList.empty())
        TaskUIPreview->Show(LevelController::GetNextAge());
    else
        TaskUIPreview->GetObject().SetActive(false);
    RebuildLayout();
}

void BoardTaskView::RebuildLayout() {
    if (LayoutGroup) LayoutRebuilder::RebuildNow(*LayoutGroup);
}

RequestUI* BoardTaskView::GetTaskUI(const std::string& id) const {
    for (const Handle<RequestUI>& card : TaskUIList)
        if (card && card->_TaskData && card->_TaskData->Id == id) return card.Get();
    return nullptr;
}

void BoardTaskView::DisableRequest(RequestUI& card) {
    if (Listed(card)) card.DisableInteraction();
}

void BoardTaskView::EnableRequest(RequestUI& card) {
    if (Listed(card)) card.EnableInteraction();
}

void BoardTaskView::DisableAllRequests() {
    for (const Handle<RequestUI>& card : TaskUIList)
        if (card) card->DisableInteraction();
    // PopulateTaskList raises OnTaskAdded after Setup, so later cards are disabled too. A nonzero
    // disableNew_ means the handler is already there, and a repeated call adds no second one.
    if (!disableNew_)
        disableNew_ = OnTaskAdded.Add(*this, [](RequestUI& card) { card.DisableInteraction(); });
}

void BoardTaskView::EnableAllRequests() {
    for (const Handle<RequestUI>& card : TaskUIList)
        if (card) card->EnableInteraction();
    if (disableNew_) OnTaskAdded.Remove(disableNew_);
    disableNew_ = 0;
}

}  // namespace nest
