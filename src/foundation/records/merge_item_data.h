#pragma once

#include "engine/data/record.h"

namespace nest {

/// A collection mark of one level of a piece chain.
struct MergeItemData {
    int Level = 0;
    /// A collection reward waits in the album.
    bool RewardReady = false;

    NEST_RECORD(Level, RewardReady)
};

}  // namespace nest
