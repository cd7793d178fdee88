#pragma once

#include <string>

#include "engine/core/component.h"
#include "foundation/records/merge_type.h"
#include "foundation/records/vacation_goal_prereq_category.h"
#include "foundation/records/vacation_goal_prereq_data.h"

namespace nest {

/// The play that opens one vacation upgrade for purchase, as authored: so many merges of a kind and
/// level, so much energy spent, so many tasks completed or bubbles opened.
class VacationGoalPrereq : public Component {
public:
    std::string requirementName;
    float amount = 0;
    VacationGoalPrereqCategory prereqCategory = VacationGoalPrereqCategory::None;
    MergeType mergeType = MergeType::CoolerItem;
    int level = 0;
    /// The key record of the authored values, made by `SetUpData`.
    VacationGoalPrereqData prereqData;

    void SetUpData();
};

}  // namespace nest
