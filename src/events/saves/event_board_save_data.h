#pragma once

#include <memory>
#include <vector>

#include "economy/rewards/owed_reward_data.h"
#include "engine/data/record.h"
#include "foundation/records/energy_save_data.h"
#include "foundation/records/save_piece_data.h"
#include "foundation/records/task_save_data.h"

namespace nest {

/// The event board's own wallet, board, tasks, upgrades and energy, used in place of the main save's
/// fields of the same names while the event board is played.
struct EventBoardSaveData {
    EventBoardSaveData() { EnergyData.ShouldAllowRefills = true; }

    int Currency = 0;
    int Energy = 100;
    std::vector<std::shared_ptr<::nest::SavePieceData>> SavePieceData;
    std::vector<std::shared_ptr<TaskSaveData>> TaskSaves;
    std::vector<int> PurchasedUpgrades;
    /// A new one allows refills: the event board has no first free refill to teach.
    EnergySaveData EnergyData;
    int EnergyPurchases = 0;
    int EmptySpaceRVWatched = 0;
    bool FasterEnergyRefill = false;
    /// Grants and gifts earned on the event board and not yet paid.
    OwedRewardData Owed;

    NEST_RECORD(Currency, Energy, SavePieceData, TaskSaves, PurchasedUpgrades, EnergyData, EnergyPurchases,
                EmptySpaceRVWatched, FasterEnergyRefill, NEST_OMIT_EMPTY(Owed))
};

}  // namespace nest
