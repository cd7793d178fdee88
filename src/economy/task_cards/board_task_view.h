#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/tween/tween_ref.h"
#include "foundation/framework/singleton.h"

namespace nest {

class BonusTaskUI;
class ObjectPooler;
class DailyTasks;
class RectTransform;
class RequestUI;
class ScrollView;
class TaskUIPreview;

/// The scrollable row of task cards beside the board: one request card per open main task, taken
/// from the UI pool, and the placeholder while none is open.
class BoardTaskView : public Singleton<BoardTaskView> {
public:
    using OnTaskAddedDelegate = Event<RequestUI&>;

    /// Seconds a new card takes to grow in, and the pause before the placeholder is decided.
    static constexpr float kGrowSeconds = 0.35f;
    static constexpr float kSettleSeconds = 0.15f;
    /// Room the row leaves at its left for the reward stack's button while the stack holds a piece.
    static constexpr float kRewardRoom = 350;
    static constexpr float kRewardRoomSeconds = 0.35f;

    OnTaskAddedDelegate OnTaskAdded;
    Handle<nest::TaskUIPreview> TaskUIPreview;
    Handle<DailyTasks> DailyTaskUI;
    Handle<nest::BonusTaskUI> BonusTaskUI;
    /// The cards shown, in order of addition.
    std::vector<Handle<RequestUI>> TaskUIList;
    Handle<ScrollView> scrollRect;
    /// The row the cards are laid out in (the scroll view's content).
    Handle<RectTransform> LayoutGroup;
    /// The UI pool that holds the request cards.
    Handle<ObjectPooler> Pool;

    void OnStart();
    void ResetList();
    void OnLevelUp();
    /// Redraws every card; the task controller calls it after every piece check.
    void Refresh();
    void RemoveTask(RequestUI& card);
    void ShowPreviewCheck();
    void RebuildLayout();
    RequestUI* GetTaskUI(const std::string& id) const;
    void DisableRequest(RequestUI& card);
    void EnableRequest(RequestUI& card);
    /// Every card, and those added later, ignores taps until `EnableAllRequests`.
    void DisableAllRequests();
    void EnableAllRequests();
    /// Makes room for the reward stack's button while it holds a piece, and gives it back after.
    void ToggleReward();

protected:
    void Start() override;

private:
    static Routine<> StartAfterFrame(Handle<BoardTaskView> self);
    static Routine<> PopulateTaskList(Handle<BoardTaskView> self);
    bool Listed(const RequestUI& card) const;

    /// Moves the row's left edge in by `room` units from where the layout put it.
    void SetRewardRoom(float room);

    Subscription disableNew_ = 0;
    float rewardRoom_ = 0;
    TweenRef rewardRoomTween_;
};

}  // namespace nest
