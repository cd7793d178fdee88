#pragma once

#include <vector>

#include "board/merge/generator_spawn_data.h"
#include "economy/tasks/task_requirement.h"
#include "foundation/records/production_mode.h"

namespace nest {

class TreasureData;

/// The settings of one generator kind and level (design data). Only the working weights of its
/// spawn table and `range` change, in memory, shared by every generator that uses it.
class GeneratorData {
public:
    /// Charges that timer refills fill up to.
    int MaxUses = 0;
    /// Charges per refill period; also the charges of a new generator and the cap of a video refill.
    int RefillIncrement = 0;
    float SecondsToRefill = 0;
    ProductionMode Mode = ProductionMode::Free;
    /// Removed when its charges run out.
    bool DestroyOnMaxUses = false;
    /// Leaves a piece on its tile when removed that way.
    bool GiveItemOnMaxUses = false;
    /// The fixed piece left behind (`Count` is not used).
    TaskRequirement OnDestoryItem;
    /// When set, what is left behind is drawn from this table instead. Owned by the catalogue.
    const TreasureData* OnDestoryItemChance = nullptr;
    // The gem price of a speed-up.
    bool UseSpeedUpCost = false;
    int SpeedUpCost = 0;
    bool IncreaseCostWithRefills = false;
    int costJumps = 0;
    int totalJumps = 0;
    /// `EmptySpace` only: on expiry produce once, and only if a neighbouring tile is free.
    bool SurroundingSpaceCheck = false;
    /// `EmptySpace` only: on expiry produce once for every period that passed.
    bool SpawnMaxOnReturn = false;
    /// `EmptySpace` only: cap of the periods counted on expiry; 0 or less: none.
    int MaxToSpawnOnReturn = 0;
    std::vector<GeneratorSpawnData> SpawnChances;
    /// The sum of the working weights of the last roll.
    float range = 0;

    /// Rolls the spawn table with its memory: the picked entry's weight goes back to its base, every
    /// other one grows a little, so that a long-missed entry comes up sooner.
    GeneratorSpawnData GetData();
};

/// A generator kind's settings by id (design data).
class GeneratorSpawnDb {
public:
    std::vector<std::pair<int, GeneratorData>> Data;

    /// The settings of `id`; for an unknown id an error line and the settings of id 0.
    GeneratorData& GetData(int id);
};

}  // namespace nest
