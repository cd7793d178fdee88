#pragma once

#include "engine/data/record.h"
#include "foundation/records/lock_state.h"
#include "foundation/records/merge_type.h"

namespace nest {

/// One weighted entry of a generator's spawn table or of a chest's content table.
struct GeneratorSpawnData {
    MergeType Type = MergeType::CoolerItem;
    /// 0-based.
    int Level = 0;
    LockState Locked = LockState::None;
    /// Base weight.
    float Chance = 0;
    /// Working weight of a generator table, held only in memory; 0 or less: not set yet.
    float CurrentChance = 0;

    // The working weight is never read or written.
    NEST_RECORD(Type, Level, Locked, Chance)
};

}  // namespace nest
