#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "foundation/kit/progress_bar.h"
#include "foundation/records/vacation_goal_prereq_data.h"

namespace nest {

class Text;
class VacationUpgradeData;

/// The goal's progress in the vacation quest panel: what the goal asks and how much of it the
/// tracker of its key has counted, overshoot included ("(12 / 10)").
class GoalPrereqProgress : public Component {
public:
    ProgressBar _fill;
    Handle<Text> _progressDescText;
    Handle<Text> _progressText;
    /// The upgrade's key record, with its own authored amount.
    VacationGoalPrereqData _data;

    void SetUp(const VacationUpgradeData& data);
    /// Shows itself with the tracker's count against the goal; without a tracker, 0.
    void CheckProgress();
    /// "(12 / 10)", each amount in its shortest form.
    static std::string ProgressText(float counted, float goal);
};

}  // namespace nest
