#pragma once

#include <memory>
#include <vector>

#include "engine/data/record.h"
#include "foundation/records/task_save_data.h"

namespace nest {

/// The seasonal event's wallet, room upgrades and task progress.
struct SeasonalEventSaveData {
    int Currency = 0;
    bool FasterEnergyRefill = false;
    std::vector<int> PurchasedUpgrades;
    /// Seasonal tasks completed in this event: the position of the current one.
    int TaskProgress = 0;
    /// Sent to analytics.
    int TotalTasksCompleted = 0;
    /// The current seasonal task; a fresh record after each completion.
    std::shared_ptr<TaskSaveData> TaskSave = std::make_shared<TaskSaveData>();

    NEST_RECORD(Currency, FasterEnergyRefill, PurchasedUpgrades, TaskProgress, TotalTasksCompleted, TaskSave)
};

}  // namespace nest
