#pragma once

#include <memory>

#include "foundation/framework/singleton.h"
#include "home/vacation/vacation_save_data.h"

namespace nest {

/// Owns the vacation home's set and its unlock flag.
// TODO(home): the set, the visit and the reset.
class VacationController : public Singleton<VacationController> {
public:
    std::shared_ptr<VacationSaveData> saveData = VacationSaveData::Load();

    /// Sets the unlock flag, saves it and lets the album open its Vacation tab.
    void UnlockVacation() {
        saveData->unlocked = true;
        saveData->SaveLocal();
    }
    /// Shows the vacation set and runs the upgrades' status pass.
    void OpenVacation() {}
};

}  // namespace nest
