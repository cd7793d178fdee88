#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "economy/tasks/task_data.h"
#include "engine/data/record.h"

namespace nest {

class App;

/// The tasks of one level, in design order.
struct TaskList {
    /// Equal to the list's position in its `TaskListDb`.
    int Id = 0;
    std::string AgeGroup;
    std::vector<TaskData> Tasks;

    NEST_RECORD(Id, AgeGroup, Tasks)
};

/// Every task list of one board, one per level (design data, data/tasks/*.json).
class TaskListDb {
public:
    /// The requirement slots of a task card: no task asks for more.
    static constexpr int kMaxRequirements = 2;

    std::vector<TaskList> TaskLists;

    NEST_RECORD(TaskLists)

    /// The list whose `Id` is `id`; null when there is none.
    const TaskList* GetTaskList(int id) const;

    /// Reads and checks a task file: every list's `Id` is its position, no list is empty, ids are
    /// unique in their list, every task asks for something (at most `kMaxRequirements`), never the same kind
    /// and level twice, and its prerequisites name tasks of its list. Throws `std::runtime_error` naming the
    /// path, the field and the reason.
    static TaskListDb Load(const std::filesystem::path& path);
    /// The main game's lists, loaded from the content folder on first use and kept by the app.
    static const TaskListDb& Main(App& app);
};

}  // namespace nest
