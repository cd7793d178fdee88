#pragma once

#include <memory>
#include <vector>

#include "economy/task_cards/card_flights.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/tween/tween_ref.h"
#include "foundation/kit/kit_button.h"
#include "foundation/kit/progress_bar.h"
#include "foundation/timing/time_tracker.h"

namespace nest {

class CanvasGroup;
class MergeObjectUI;
class Object;
class Text;
struct TaskData;
struct TaskTracking;

/// The daily task card in the row beside the board: from the second level on, five one-piece requests
/// a day, one at a time, a jar on the reward stack after the fifth, then the wait until the day turns
/// at 10:00 of the game's clock (open, away or closed).
class DailyTasks : public Component {
public:
    static constexpr float kFillSeconds = 0.35f;
    static constexpr float kFlightSeconds = 1.0f;
    static constexpr float kSuccessHapticWait = 0.2f;
    /// A reset fewer seconds away than this is the one that has just come (the countdown may end a
    /// little early): the next one is a day later.
    static constexpr int kResetSlackSeconds = 5;

    const TaskData* _TaskData = nullptr;
    TaskTracking* _Tracking = nullptr;
    std::vector<Handle<nest::MergeObjectUI>> MergeObjectUI;
    KitButton CompleteButton;
    Handle<CanvasGroup> cg;
    Handle<Text> ProgressText;
    ProgressBar Fill;
    Handle<Text> TimerText;
    Handle<Text> WaitingTimerText;
    std::unique_ptr<nest::TimeTracker> TimeTracker;
    Handle<Object> ProgressContainer;
    Handle<Object> RewardContainer;
    Handle<Object> ActiveTasks;
    Handle<Object> WaitingForTasks;

    /// The first level-up: the day starts.
    void CheckDailyTasks();
    /// Stores the next reset when none is stored, and arms the reset tracker for it.
    void CheckTimer();
    void SetTimestamp();
    /// Shows the day's progress, and the next request or the wait.
    void CheckTotalProgress();
    void Setup(const TaskData& data);
    void SetAvailable();
    void CheckCompleted();
    /// Keeps the card in step with its tracking; nothing while a completion plays.
    void Refresh();
    /// The complete button's handler; a completing card ignores it.
    void Complete();
    /// The day turns: what was half done is dropped and the first request of the new day is drawn.
    void OnTimerExpired(int multi);
    void OnFocus(bool focus);
    void DisableInteraction();
    void EnableInteraction();

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    static Routine<> StartAfterFrame(Handle<DailyTasks> self);
    static Routine<> AnimateRewards(Handle<DailyTasks> self, std::vector<CardFlight> flights, int jarId);
    void Begin();
    void ShowWaiting(bool waiting);
    void SetFill(float fraction);
    /// Puts the card at the first (or last) place of the row.
    void MoveInRow(bool first);

    bool completing_ = false;
    float fill_ = 0;
    TweenRef fillTween_;
};

}  // namespace nest
