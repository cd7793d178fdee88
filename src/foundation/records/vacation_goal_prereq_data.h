#pragma once

#include <string>

#include "engine/data/record.h"
#include "foundation/records/merge_type.h"
#include "foundation/records/vacation_goal_prereq_category.h"

namespace nest {

/// A vacation goal, its tracker, or an event that feeds them: one shape for all three. The lists it
/// searches are always those of the main save in use, which can be replaced whole at any time.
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

    /// The same goal key: the same category and, for `MergeItem` only, the same kind and level. The
    /// name and the amount never take part. False for a missing record.
    bool Equals(const VacationGoalPrereqData* other) const;
    /// The last tracker of the main save with this key; null when none counts it.
    VacationGoalPrereqData* GetTracker() const;
    /// The last goal of the main save with this key; null when there is none.
    VacationGoalPrereqData* GetGoal() const;
    /// Some tracker of this key has counted at least this record's amount.
    bool CheckGoalPrereqMet() const;
};

}  // namespace nest
