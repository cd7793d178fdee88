#pragma once

#include <string>
#include <vector>

#include "economy/tasks/task_requirement.h"
#include "engine/data/record.h"

namespace nest {

/// One piece a task pays through the reward stack (design data).
struct TaskReward {
    MergeType RewardType = MergeType::None;
    /// 0-based.
    int RewardLevel = 0;
    /// Handed to the reward stack with the piece.
    std::string Tag;

    NEST_RECORD(RewardType, RewardLevel, Tag)
};

/// One task of a task list (design data). Its title key is its `Id` in upper case.
struct TaskData {
    std::string Id;
    /// The name reported to analytics.
    std::string TaskName;
    int CurrencyReward = 0;
    std::vector<TaskRequirement> Requirements;
    /// Ids of tasks of the same list that must be complete first.
    std::vector<std::string> PreReqsToUnlock;
    std::string AgeGroup;
    int AgeId = 0;
    std::vector<TaskReward> Rewards;

    NEST_RECORD(Id, TaskName, CurrencyReward, Requirements, PreReqsToUnlock, AgeGroup, AgeId, Rewards)

    /// The localization key of the card's title.
    std::string TitleKey() const;
};

}  // namespace nest
