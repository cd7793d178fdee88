#pragma once

#include <memory>

#include "engine/core/handle.h"
#include "foundation/framework/singleton.h"
#include "home/vacation/vacation_save_data.h"

namespace nest {

class VacationSet;

/// Owns the vacation home's set and its unlock flag, and takes the player there.
class VacationController : public Singleton<VacationController> {
public:
    /// The limit a new player has, which the reset gives back.
    static constexpr int kBaseEnergyLimit = 100;

    Handle<VacationSet> vacationSet;
    std::shared_ptr<VacationSaveData> saveData = VacationSaveData::Load();

    /// Sets the unlock flag, saves it and lets the album open its Vacation tab.
    void UnlockVacation();
    /// Shows the vacation set and runs the upgrades' status pass.
    void OpenVacation();
    /// For testing: forgets the purchases, the trackers and the energy milestones.
    void Reset();

protected:
    void Awake() override;
};

}  // namespace nest
