#pragma once

#include "foundation/framework/singleton.h"
#include "foundation/records/vacation_goal_prereq_data.h"

namespace nest {

/// The vacation home's upgrades and the goals that open them.
// TODO(home): the upgrades, their goals and the trackers that count main-board play.
class VacationUpgradeController : public Singleton<VacationUpgradeController> {
public:
    /// Counts one event of main-board play towards the goals whose tracker exists; none exist yet.
    static void AddToGoalPrereqs(const VacationGoalPrereqData& /*prereq*/) {}
};

}  // namespace nest
