/*
 * Fills the goal's progress display from a vacation upgrade: SetUp takes over the upgrade's key
 * record and description, then CheckProgress compares the tracker's count with the record's
 * amount.
 */
#include "home/vacation/goal_prereq_progress.h"

#include <fmt/format.h>

#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "foundation/localization/strings.h"
#include "home/vacation/vacation_goal_prereq.h"
#include "home/vacation/vacation_upgrade_data.h"

namespace nest {

void GoalPrereqProgress::SetUp(const VacationUpgradeData& data) {
    if (data.goalPrereq) {
        // Must run before the next line, which reads the record it sets up.
        data.goalPrereq->SetUpData();
        _data = data.goalPrereq->prereqData;
    }
    if (_progressDescText) _progressDescText->text = Strings::Get(data.Description);
    CheckProgress();
}

void GoalPrereqProgress::CheckProgress() {
    GetObject().SetActive(true);
    const VacationGoalPrereqData* tracker = _data.GetTracker();
    const float counted = tracker ? tracker->amount : 0.0f;
    // A goal of 0 counts as full, which also avoids dividing by zero; 12 counted of 10 passes 1.2
    // on.
    if (_fill.fillRect) SetProgress(_fill, _data.amount == 0 ? 1.0f : counted / _data.amount);
    const std::string text = ProgressText(counted, _data.amount);
    if (_progressText) _progressText->text = text;
}

std::string GoalPrereqProgress::ProgressText(float counted, float goal) {
    return fmt::format("({} / {})", counted, goal);
}

}  // namespace nest
