#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/wallets/cost.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "foundation/dialogs/dialog_data.h"

namespace nest {

class Transform;
class VacationGoalPrereq;
class VacationUpgradeTag;

/// One upgrade of the vacation home, on its object in the room's live copy: what it shows once
/// bought, its gem price, the upgrades to buy first, the goal that opens it and the story it tells.
class VacationUpgradeData : public Component {
public:
    /// Bought.
    bool Unlocked = false;
    /// Every prerequisite is bought.
    bool PreReqsMet = false;
    /// Text keys of the title and of the goal's description.
    std::string Name;
    std::string Description;
    Handle<Object> ObjectToShow;
    Handle<Transform> ZoomCameraPosition;
    bool NoSmokeOnShow = false;
    /// Authored; the vacation does not read it.
    bool IgnoreFlashbackAnimate = false;
    /// World point over which the floating tag is drawn.
    Handle<Transform> TagPos;
    /// The price, in gems.
    nest::Cost Cost;
    /// Given by the first status pass that finds the upgrade open; kept once hidden.
    Handle<VacationUpgradeTag> vacationTag;
    /// Places, in the vacation set's list, of the upgrades to buy first.
    std::vector<int> PreReqs;
    /// The old thing hidden once this is bought; may be empty.
    Handle<Object> ObjectToReplace;
    /// Played after the purchase; may be null.
    std::shared_ptr<const nest::DialogData> DialogData;
    Handle<VacationGoalPrereq> goalPrereq;

    /// Applies the bought state to the room; the replaced thing is never shown again.
    void Setup(bool purchased);
    /// The purchase animation of the upgrade's object.
    void PopUp();
};

}  // namespace nest
