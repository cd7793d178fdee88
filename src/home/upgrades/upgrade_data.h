#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/wallets/cost.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "foundation/dialogs/dialog_data.h"

namespace nest {

class ChangeTag;
class PremiumUpgradeData;
class Transform;
class UpgradeTag;

/// The purchase animation of a bought upgrade's object: it grows from nothing with an overshoot while
/// it hops up a little and lands back where it stood.
void PopUpUpgradeObject(Object& object);

/// One renovation upgrade of a room, on the upgrade's own object in the room's live copy: what it
/// shows once bought, what it costs, what must be bought first and the story it tells.
///
/// The name of the object that carries it is the base look's key in the decor saves. The pictures of
/// its looks on the style panel are rendered from the looks' objects themselves.
class UpgradeData : public Component {
public:
    /// Bought; set at the room's set-up from the save and at purchase.
    bool Unlocked = false;
    /// Every prerequisite is bought; set by the status pass and never cleared while the room lives.
    bool PreReqsMet = false;
    std::string UpgradeID;
    /// Localization keys of the title and description, such as "LVL_2_5_NAME".
    std::string Name;
    std::string Description;
    /// The renovated thing in its base look, shown once bought.
    Handle<Object> ObjectToShow;
    /// The other looks; empty for an upgrade without styles.
    std::vector<Handle<PremiumUpgradeData>> PremiumObjects;
    /// Camera pose of the purchase panel; a local position of exactly zero means no zoom.
    Handle<Transform> ZoomCameraPosition;
    /// No cloud and no pop when bought.
    bool NoSmokeOnShow = false;
    /// No pop in a flashback's rebuild.
    bool IgnoreFlashbackAnimate = false;
    /// World point over which the floating tags are drawn.
    Handle<Transform> TagPos;
    /// Price in stars; scaling and the price queries read only `Currency`.
    nest::Cost Cost;
    /// The floating tag; empty until the upgrade first becomes available.
    Handle<UpgradeTag> Tag;
    /// The tag of change-decor mode.
    Handle<nest::ChangeTag> ChangeTag;
    /// Places, in the same room's list, of the upgrades to buy first.
    std::vector<int> PreReqs;
    /// The old thing this one replaces, hidden once it is bought; may be empty.
    Handle<Object> ObjectToReplace;
    /// Played after the purchase; may be null.
    std::shared_ptr<const DialogData> Dialog;

    /// Applies the bought state to the room.
    void Setup(bool unlocked);
    /// The purchase animation of the upgrade's object.
    void PopUp();
};

}  // namespace nest
