#pragma once

#include <vector>

#include "engine/data/record.h"
#include "foundation/records/merge_item_data.h"

namespace nest {

/// The collection progress of one piece chain.
struct MergeLevelData {
    /// Highest level made by merging; 0 for a chain never merged.
    int MaxLevelReached = 0;
    /// Per-level marks.
    std::vector<MergeItemData> ItemData;

    NEST_RECORD(MaxLevelReached, ItemData)
};

}  // namespace nest
