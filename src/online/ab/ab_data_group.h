#pragma once

namespace nest {

class TaskListDb;

/// The task lists one group of players plays through.
struct ABDataGroup {
    const TaskListDb* TaskList = nullptr;
};

}  // namespace nest
