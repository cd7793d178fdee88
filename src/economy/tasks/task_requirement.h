#pragma once

#include "engine/data/record.h"
#include "foundation/records/merge_type.h"

namespace nest {

/// What a task asks for: a count of pieces of one kind and level.
struct TaskRequirement {
    MergeType RequestedType = MergeType::None;
    /// 0-based.
    int RequestedLevel = 0;
    int Count = 1;

    NEST_RECORD(RequestedType, RequestedLevel, Count)
};

}  // namespace nest
