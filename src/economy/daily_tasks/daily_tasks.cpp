/*
 * Runs the daily request card: it draws a request, follows its tracking, plays the completion and
 * starts over until the day's count is reached, then waits for the reset. CheckTotalProgress
 * decides from the saved progress whether to show the wait or pass the next request to Setup.
 * _TaskData and _Tracking point into TaskController, so Complete and OnTimerExpired null them when
 * the controller's data goes, and a null _TaskData is what lets the next request be drawn.
 */
#include "economy/daily_tasks/daily_tasks.h"

#include <string>

#include "economy/daily_tasks/daily_task_group.h"
#include "economy/levels/level_controller.h"
#include "economy/rewards/owed_rewards.h"
#include "economy/task_cards/board_task_view.h"
#include "economy/task_cards/merge_object_ui.h"
#include "economy/tasks/task_controller.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/text.h"
#include "foundation/audio/haptic_controller.h"
#include "foundation/framework/ui_controller.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/scenes/scene_controller.h"
#include "foundation/timing/timer.h"
#include "online/clock/network_time.h"

namespace nest {

void DailyTasks::Start() {
    StartRoutine(StartAfterFrame(Handle<DailyTasks>(this)));
}

Routine<> DailyTasks::StartAfterFrame(Handle<DailyTasks> self) {
    // The board has filled by then, so the first draw sees its generators.
    co_await EndOfFrame();
    if (self) self->Begin();
}

void DailyTasks::Begin() {
    // Without a current task list the card hides and leaves the rest of its start to the first
    // level-up; CheckTotalProgress then makes it visible again.
    if (PersistentData::Data().CurrentTaskListId <= 0) {
        if (LevelController* levels = LevelController::Registered())
            levels->OnLevelUp.Add(*this, [this] { CheckDailyTasks(); });
        GetObject().SetActive(false);
        return;
    }
    CheckTimer();
    CheckTotalProgress();
    if (SceneController* scenes = SceneController::Registered())
        scenes->OnGameFocus.Add(*this, [this](bool focus) { OnFocus(focus); });
}

void DailyTasks::CheckDailyTasks() {
    CheckTimer();
    CheckTotalProgress();
    if (SceneController* scenes = SceneController::Registered())
        scenes->OnGameFocus.Add(*this, [this](bool focus) { OnFocus(focus); });
    // One level-up is enough: staying subscribed would add the focus handler again at each later
    // one.
    if (LevelController* levels = LevelController::Registered()) levels->OnLevelUp.RemoveOwner(*this);
}

void DailyTasks::CheckTimer() {
    if (PersistentData::Data().DailyTaskTimestamp.empty()) SetTimestamp();
    // The tracker is made once and kept, so a reset arms the same one again instead of adding a
    // second expiry handler.
    if (!TimeTracker) {
        TimeTracker = std::make_unique<nest::TimeTracker>();
        TimeTracker->OnTimeExpired.AddWatched(TimeTracker->GetWatch(),
                                              [this](int multi) { OnTimerExpired(multi); });
    }
    TimeTracker->CheckTimePassed(PersistentData::Data().DailyTaskTimestamp,
                                 static_cast<float>(NetworkTime::GetSecondsToDailyReset()));
}

void DailyTasks::SetTimestamp() {
    int seconds = NetworkTime::GetSecondsToDailyReset();
    // With 3 seconds left the stored reset is 3 seconds plus a day away; with 5 left it stays at
    // 5. Without this, a countdown that ended slightly early would store the same reset again and
    // expire twice.
    if (seconds < kResetSlackSeconds) seconds += NetworkTime::kSecondsPerDay;
    PersistentData::Data().DailyTaskTimestamp = Timer::AddSecondsTo("", static_cast<float>(seconds));
    PersistentData::Save(false, false);
}

void DailyTasks::CheckTotalProgress() {
    const int progress = PersistentData::Data().DailyTaskProgress;
    if (ProgressText)
        ProgressText->text = std::to_string(progress) + "/" + std::to_string(DailyTaskGroup::kTasksPerDay);
    // The running tween is stopped first so that two never drive the bar at once; the new one
    // starts from fill_, wherever the bar stands. Progress 2 of 5 ends at 0.4.
    fillTween_.Kill();
    fillTween_ = App::Current()
                     .GetTweens()
                     .To<float>([this] { return fill_; }, [this](float fraction) { SetFill(fraction); },
                                static_cast<float>(progress) / DailyTaskGroup::kTasksPerDay, kFillSeconds)
                     .SetTarget(*this);
    if (progress >= DailyTaskGroup::kTasksPerDay) {
        GetObject().SetActive(true);
        ShowWaiting(true);
        MoveInRow(false);
        return;
    }
    // A request already on the card is left alone, so calling this again does not draw another.
    if (!_TaskData) {
        Setup(TaskController::Instance().GetDailyTask());
        TaskController::CheckBoardForItems();
    }
}

void DailyTasks::Setup(const TaskData& data) {
    // Keeps the address, not a copy: the data must outlive its use here.
    _TaskData = &data;
    GetObject().SetActive(true);
    ShowWaiting(false);
    // SetAvailable sets up only as many slots as the tracking has items, so any others must be
    // hidden first.
    for (const auto& slot : MergeObjectUI)
        if (slot) slot->GetObject().SetActive(false);
    SetAvailable();
    CheckCompleted();
}

void DailyTasks::SetAvailable() {
    TaskController& tasks = TaskController::Instance();
    _Tracking = tasks.DailyTaskTracking ? &*tasks.DailyTaskTracking : nullptr;
    if (!_Tracking) return;
    for (std::size_t i = 0; i < MergeObjectUI.size() && i < _Tracking->ItemTracking.size(); ++i)
        if (MergeObjectUI[i]) MergeObjectUI[i]->Setup(_Tracking->ItemTracking[i]);
    if (CompleteButton.root) CompleteButton.root->SetActive(true);
}

void DailyTasks::CheckCompleted() {
    if (!_Tracking || completing_ || !CompleteButton.button) return;
    // Refresh calls this repeatedly; removing the old handler first leaves at most one, so a click
    // completes once.
    CompleteButton.button->OnClick.RemoveOwner(*this);
    CompleteButton.root->SetActive(_Tracking->TaskCompleted);
    if (_Tracking->TaskCompleted) CompleteButton.button->OnClick.Add(*this, [this] { Complete(); });
    MoveInRow(true);
}

void DailyTasks::Refresh() {
    if (!_Tracking || completing_) return;
    for (std::size_t i = 0; i < MergeObjectUI.size() && i < _Tracking->ItemTracking.size(); ++i)
        if (MergeObjectUI[i]) MergeObjectUI[i]->Refresh();
    CheckCompleted();
}

void DailyTasks::Complete() {
    if (!_Tracking || !_TaskData || completing_) return;
    // Set before the controller is called, so that a refresh or a second click during the
    // completion and the flight returns early.
    completing_ = true;
    // The flights are built from the tracking, which the completion clears, so they must be
    // collected first.
    std::vector<CardFlight> flights = ConsumedFlights(*_Tracking, MergeObjectUI, *this);
    const int jar = TaskController::Instance().CompleteDailyTask(*_Tracking, *_TaskData);
    // Both were the controller's, which the completion has cleared.
    _Tracking = nullptr;
    _TaskData = nullptr;
    CompleteButton.root->SetActive(false);
    CompleteButton.button->OnClick.RemoveOwner(*this);
    StartRoutine(AnimateRewards(Handle<DailyTasks>(this), std::move(flights), jar));
}

Routine<> DailyTasks::AnimateRewards(Handle<DailyTasks> self, std::vector<CardFlight> flights, int jarId) {
    Launch(flights, kFlightSeconds);
    co_await Seconds(kFlightSeconds);
    // A card gone meanwhile leaves the jar owed, to be paid when the board next starts.
    if (!self) co_return;
    HapticController::Haptic(HapticType::Success, kSuccessHapticWait, true);
    if (jarId) OwedRewards::Pay(jarId);
    // The flag must fall before the next request is set up, or CheckCompleted would return early
    // and leave the button without its handler.
    self->completing_ = false;
    self->CheckTotalProgress();
    if (BoardTaskView* view = BoardTaskView::Registered()) view->ToggleReward();
}

void DailyTasks::OnTimerExpired(int /*multi*/) {
    PlayerData& save = PersistentData::Data();
    save.DailyTaskSave = {};
    save.DailyTaskProgress = 0;
    TaskController& tasks = TaskController::Instance();
    tasks.DailyTaskData.reset();
    tasks.DailyTaskTracking.reset();
    _TaskData = nullptr;
    _Tracking = nullptr;
    // An empty stamp makes CheckTimer store a new one. Progress and _TaskData are reset by now, so
    // CheckTotalProgress draws a request instead of showing the wait.
    save.DailyTaskTimestamp.clear();
    CheckTimer();
    CheckTotalProgress();
    MoveInRow(true);
    PersistentData::Save(false, false);
}

void DailyTasks::OnFocus(bool focus) {
    if (!focus || !TimeTracker) return;
    // Time spent in the background counts too, so the stored reset is checked again on return.
    TimeTracker->CheckTimePassed(PersistentData::Data().DailyTaskTimestamp,
                                 static_cast<float>(NetworkTime::GetSecondsToDailyReset()));
}

void DailyTasks::Update() {
    if (!TimeTracker) return;
    const std::string left = UIController::FormatTime(static_cast<float>(TimeTracker->SecondsToNext() + 1));
    if (TimerText) TimerText->text = left;
    if (WaitingTimerText) WaitingTimerText->text = left;
}

void DailyTasks::ShowWaiting(bool waiting) {
    for (const Handle<Object>& part : {ProgressContainer, RewardContainer, ActiveTasks})
        if (part) part->SetActive(!waiting);
    if (WaitingForTasks) WaitingForTasks->SetActive(waiting);
}

void DailyTasks::SetFill(float fraction) {
    fill_ = fraction;
    SetProgress(Fill, fraction);
}

void DailyTasks::MoveInRow(bool first) {
    if (first)
        GetObject().SetSiblingIndex(0);
    else
        GetObject().SetAsLastSibling();
    LayoutRebuilder::MarkLayoutDirty(*this);
}

void DailyTasks::DisableInteraction() {
    if (cg) cg->blocksRaycasts = false;
}

void DailyTasks::EnableInteraction() {
    if (cg) cg->blocksRaycasts = true;
}

void DailyTasks::OnDisable() {
    // A card disabled while its interaction was off would otherwise come back unable to take
    // touches.
    EnableInteraction();
}

}  // namespace nest
