/*
 * Matches goal records by key and finds them in the tracker and goal lists of the save. Each
 * lookup asks PersistentData again, so no list is remembered between calls.
 */
#include "foundation/records/vacation_goal_prereq_data.h"

#include <algorithm>
#include <vector>

#include "foundation/persistence/persistent_data.h"

namespace nest {

namespace {
// Searches from the back, so the later of two duplicates wins. The result points into the vector
// and is lost when the list reallocates or is replaced.
VacationGoalPrereqData* LastMatch(std::vector<VacationGoalPrereqData>& list,
                                  const VacationGoalPrereqData& key) {
    const auto found = std::find_if(list.rbegin(), list.rend(),
                                    [&key](const VacationGoalPrereqData& r) { return key.Equals(&r); });
    return found == list.rend() ? nullptr : &*found;
}
}  // namespace

bool VacationGoalPrereqData::Equals(const VacationGoalPrereqData* other) const {
    if (!other || other->category != category) return false;
    if (category != VacationGoalPrereqCategory::MergeItem) return true;
    return other->mergeType == mergeType && other->level == level;
}

VacationGoalPrereqData* VacationGoalPrereqData::GetTracker() const {
    return LastMatch(PersistentData::Data().vacationGoalPrereqTrackersList, *this);
}

VacationGoalPrereqData* VacationGoalPrereqData::GetGoal() const {
    return LastMatch(PersistentData::Data().vacationGoalPrereqsList, *this);
}

bool VacationGoalPrereqData::CheckGoalPrereqMet() const {
    const std::vector<VacationGoalPrereqData>& trackers =
        PersistentData::Data().vacationGoalPrereqTrackersList;
    // Looks at every matching tracker, not just the last: with trackers at 5 and then 2, an amount
    // of 4 is met.
    return std::any_of(trackers.begin(), trackers.end(), [this](const VacationGoalPrereqData& tracker) {
        return Equals(&tracker) && tracker.amount >= amount;
    });
}

}  // namespace nest
