#pragma once

#include <string>
#include <vector>

#include "economy/tasks/task_requirement.h"

namespace nest {

/// One task of a task list (design data).
// TODO(economy): the piece rewards, the prerequisites and the card's look.
struct TaskData {
    std::string Id;
    /// The localization key of its title.
    std::string TaskName;
    int CurrencyReward = 0;
    std::vector<TaskRequirement> Requirements;
};

}  // namespace nest
