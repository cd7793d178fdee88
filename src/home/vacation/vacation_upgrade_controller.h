#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "foundation/framework/singleton.h"
#include "foundation/records/vacation_goal_prereq_data.h"

namespace nest {

class BoardPiece;
class VacationUpgradeData;

/// The vacation home's upgrades and the goals that open them: which are bought and which are open,
/// the trackers that count main-board play towards each goal key, and the purchase bookkeeping.
/// Goals and trackers live in the main save, so play is counted whether or not the vacation home
/// was visited, but only for keys whose tracker exists.
class VacationUpgradeController : public Singleton<VacationUpgradeController> {
public:
    using UpgradeDelegate = Event<VacationUpgradeData&>;

    /// Raised inside `PurchaseVacationUpgrade`, after the purchase is saved.
    UpgradeDelegate OnUpgradePurchased;
    /// The vacation set's upgrades, taken at each `Setup`.
    std::vector<Handle<VacationUpgradeData>> _vacationUpgradeList;

    /// Takes the set's upgrades, runs the status pass and logs the goals.
    void Setup();
    /// Applies the bought state of every upgrade, gives each open one its tag, and makes again the
    /// tracker (from 0) and the goal of an open upgrade whose key has none.
    void CheckVacationUpgradeStatus();
    /// Records the purchase in the main save and raises `OnUpgradePurchased`; takes no gems.
    void PurchaseVacationUpgrade(VacationUpgradeData& data);
    /// Counts one event of play towards the tracker of its key; without a tracker nothing is counted
    /// or saved. Callable from either board's scene.
    static void AddToGoalPrereqs(const VacationGoalPrereqData& prereq);
    static void AddNewTracker(const VacationGoalPrereqData& prereq);
    static void AddNewGoal(const VacationGoalPrereqData& prereq);
    /// Removes the tracker and the goal of the key of `prereq`.
    static void RemovePrereq(const VacationGoalPrereqData& prereq);
    /// The main board's merges: one merge into the piece's kind and new level.
    void AddMergeItemToGoalPrereqs(BoardPiece& piece);
    /// Forgets the purchases and the trackers (the goals stay).
    void ClearVacationSaves();
    /// Makes the tracker (from 0) and the goal of the upgrade's key when missing: two upgrades of one
    /// key share them, the goal's amount being that of the first one set up.
    static void EnsureGoal(VacationUpgradeData& data);
    static void LogGoals();

protected:
    void Start() override;

private:
    static void LogTrackers();
};

}  // namespace nest
