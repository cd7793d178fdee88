#pragma once

#include <string>

#include "engine/data/record.h"
#include "foundation/records/merge_type.h"
#include "foundation/records/vacation_goal_prereq_category.h"

namespace nest {

/// A vacation goal, its tracker, or an event that feeds them: one shape for all three.
struct VacationGoalPrereqData {
    /// "MergeItem", "Energy", "Task", "Bubble" for fed events; the authored name for goals and trackers.
    std::string name;
    /// Goal: required; tracker: counted so far; event: to add.
    float amount = 0;
    VacationGoalPrereqCategory category = VacationGoalPrereqCategory::None;
    /// Part of the key only for `MergeItem`.
    MergeType mergeType = MergeType::CoolerItem;
    /// 0-based; part of the key only for `MergeItem`.
    int level = 0;
    /// On a tracker: the album has been told that the goal is met.
    bool notificationShown = false;

    NEST_RECORD(name, amount, category, mergeType, level, notificationShown)
};

}  // namespace nest
