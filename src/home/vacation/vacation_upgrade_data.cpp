/*
 * Switches an upgrade's room objects to match its bought state and plays its purchase animation.
 */
#include "home/vacation/vacation_upgrade_data.h"

#include "engine/core/object.h"
#include "home/upgrades/upgrade_data.h"

namespace nest {

void VacationUpgradeData::Setup(bool purchased) {
    Unlocked = purchased;
    if (ObjectToShow) ObjectToShow->SetActive(purchased);
    // An unbought upgrade leaves the old object untouched.
    if (purchased && ObjectToReplace) ObjectToReplace->SetActive(false);
}

void VacationUpgradeData::PopUp() {
    PopUpUpgradeObject(GetObject());
}

}  // namespace nest
