#pragma once

#include "engine/core/event.h"
#include "foundation/framework/singleton.h"

namespace nest {

class TaskListDb;
struct TaskData;

/// The open tasks of the board in play and what they ask for.
// TODO(economy): task lists, saves, tracking and completion.
class TaskController : public Singleton<TaskController> {
public:
    /// Raised for every completed task, once its card has gone.
    Event<const TaskData&> OnTaskCompleted;
    /// The task lists played: the main game's or the event board's (the A/B settings choose).
    const TaskListDb* TaskLists = nullptr;

    /// After a scene change: drops the open trackings and has the task lists chosen again.
    void Reset();
    /// The number of open main tasks.
    int TrackedTasks() const { return 0; }
};

}  // namespace nest
