#pragma once

#include <string>

#include "engine/data/record.h"
#include "foundation/records/task_progress.h"

namespace nest {

/// The saved progress of one task of the current list. Shared by identity (`std::shared_ptr`)
/// between the save's task list and the task that shows it.
struct TaskSaveData {
    std::string TaskId;
    TaskProgress Progress = TaskProgress::NotAvailable;

    NEST_RECORD(TaskId, Progress)
};

}  // namespace nest
