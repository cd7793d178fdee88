#pragma once

#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/tasks/task_data.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "foundation/framework/singleton.h"
#include "foundation/records/task_progress.h"

namespace nest {

class BoardPiece;
class TaskListDb;
struct TaskList;
struct TaskSaveData;

/// The board pieces that currently meet one requirement of an open task.
struct TaskItemTracking {
    bool Completed = false;
    /// In the order they were matched; may hold more than wanted.
    std::vector<Handle<BoardPiece>> Items;
    TaskRequirement Req;
};

/// The run-time progress of one open task: which pieces meet each of its requirements.
struct TaskTracking {
    bool TaskCompleted = false;
    std::string Id;
    std::vector<TaskItemTracking> ItemTracking;
};

/// The open tasks of the board in play and what they ask for; completes them and opens those that
/// waited for them.
// TODO(events): the seasonal task's data, set-up and completion.
class TaskController : public Singleton<TaskController> {
public:
    using TaskCompletedDelegate = Event<const TaskData&>;
    using TaskUnlockedDelegate = Event<const TaskData*>;

    /// Raised for every completed task, once its card has gone.
    TaskCompletedDelegate OnTaskCompleted;
    /// Raised with a task that opened, or with null when a list other than the first starts.
    TaskUnlockedDelegate OnTaskUnlocked;
    /// The task lists played: the main game's or the event board's (the A/B settings choose).
    const TaskListDb* TaskLists = nullptr;
    /// The open daily and bonus tasks, made at run time; none while there is none.
    std::optional<TaskData> DailyTaskData;
    std::optional<TaskData> BonusTaskData;
    /// The daily, bonus and seasonal trackings, built by their cards; none while there is no card.
    std::optional<TaskTracking> DailyTaskTracking;
    std::optional<TaskTracking> BonusTaskTracking;
    std::optional<TaskTracking> SeasonalTaskTracking;

    /// Seconds from a completion to its piece rewards.
    static constexpr float kRewardDelay = 1.0f;
    /// Seconds from a completion to `OnTaskCompleted`, on the board and elsewhere.
    static constexpr float kBoardTransition = 1.25f;
    static constexpr float kOtherTransition = 0.5f;

    /// After a scene change: drops the open trackings and has the task lists chosen again.
    void Reset();

    /// Starts list `listId`: its tasks replace the saved ones (open when they wait for nothing), and
    /// the save is written.
    void AddTasks(int listId);
    /// Rebuilds the trackings of the open tasks from the saves; pieces report themselves afterwards.
    void SetupTaskTracking();
    /// Updates every open tracking with `piece` (added to or leaving the board); true when an open
    /// task wants it. A hidden piece (pending sale) or a busy one (merging) counts as leaving.
    bool CheckTaskItems(BoardPiece& piece, bool added);

    std::shared_ptr<TaskSaveData> CreateTaskSave(const TaskData& task) const;
    std::shared_ptr<TaskSaveData> GetTaskSave(const std::string& id) const;
    void AddTaskTracking(const std::string& id);
    const TaskList* GetTaskList(int id) const;
    /// The last task of list `list` with this id; null when there is none.
    const TaskData* GetTask(int list, const std::string& id) const;
    TaskTracking* GetTaskTracking(const std::string& id);
    TaskTracking* GetTaskTracking(int position);
    int GetTaskTrackingCount() const { return static_cast<int>(taskTracking_.size()); }
    /// The number of open main tasks.
    int TrackedTasks() const { return GetTaskTrackingCount(); }
    /// The saved progress; `Complete`, with an error line, when the task has no record.
    TaskProgress GetTaskProgress(const std::string& id) const;
    /// True when the task has a record with that progress.
    bool CheckTaskStatus(const std::string& taskId, TaskProgress progress) const;
    static void CheckIfTaskComplete(TaskTracking& tracker);
    /// Re-checks every piece of the board (list changes, unlocks).
    static void CheckBoardForItems();
    /// Completes an open main task: saves it complete together with its rewards as owed, opens the
    /// tasks that waited for it, takes the oldest matching pieces off the board, and pays the piece
    /// rewards after `kRewardDelay`. The coins are the card's to pay when its coin lands: returns the
    /// id of their owed grant (0 without coins, or when the task has no record).
    int CompleteTask(TaskTracking& tracking, const TaskData& data);
    /// Opens every waiting task whose prerequisites are complete, drops waiting records of tasks that
    /// left the list, and writes the save.
    void UnlockPreqTasks();
    /// Updates one tracking; returns `hasItem`, or true when the piece matched.
    static bool CheckTaskTracking(TaskTracking& tracker, BoardPiece& piece, bool added, bool hasItem);

    /// Opens the day's current request (the saved one, else a fresh draw) with an empty tracking.
    const TaskData& GetDailyTask();
    void SetupDailyTaskTracking();
    /// Completes the open daily request: counts it for the day, saves that with the day's jar as owed
    /// when this was the last request, and takes the oldest matching pieces off the board. Returns the
    /// id of the owed jar, for the card to pay when its animation ends (0 without a jar).
    int CompleteDailyTask(TaskTracking& tracking, const TaskData& data);

    /// Opens the bonus request: the saved one, else a fresh draw. `upgradeFix`: the player is stuck
    /// and the request pays the next upgrade's price; else it is the end game's, paid with a piece.
    const TaskData& GetBonusTasks(bool upgradeFix);
    /// A one-piece request named `name`, from a pool drawn evenly from `min` to `max` − 1.
    TaskData GetRandomItem(const std::string& name, int min, int max);
    void SetupBonusTaskTracking();
    /// Completes the open bonus request: saves it gone together with its rewards as owed, takes the
    /// oldest matching pieces off the board, and pays the piece reward after `kRewardDelay`. Returns
    /// the id of the owed coins, for the card to pay when its coin lands (0 without coins).
    int CompleteBonusTask(TaskTracking& tracking, const TaskData& data);

protected:
    void Initialize() override;

private:
    static Routine<> DelayReward(std::vector<int> owedPieces);
    /// Takes the first `Count` pieces of every requirement off the board; the others are checked again.
    static void Consume(const TaskTracking& done);
    /// What follows every completion once its pieces are gone: the owed pieces after `kRewardDelay`,
    /// the board's selection and hint, `OnTaskCompleted`, the lifetime count and analytics (`type`).
    void AfterCompletion(const TaskData& data, std::vector<int> owedPieces, const std::string& type);
    static Routine<> TaskTransition(Handle<TaskController> self, TaskData data);

    /// The current list by position, as saves and trackings take it; null when out of range.
    const TaskList* CurrentList() const;

    /// A list, so that cards and slots may keep pointers to trackings that others join or leave.
    std::list<TaskTracking> taskTracking_;
};

}  // namespace nest
