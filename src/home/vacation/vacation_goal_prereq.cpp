/*
 * Packs the authored goal fields into one key record, replacing the previous record on each call.
 */
#include "home/vacation/vacation_goal_prereq.h"

namespace nest {

void VacationGoalPrereq::SetUpData() {
    prereqData = {.name = requirementName,
                  .amount = amount,
                  .category = prereqCategory,
                  .mergeType = mergeType,
                  .level = level};
}

}  // namespace nest
