#pragma once

#include "engine/data/record.h"
#include "foundation/records/merge_type.h"

namespace nest {

/// One piece asked for: an entry of the daily, bonus and feeding pools, and the saved daily and bonus
/// task.
struct DailyTaskData {
    MergeType Type = MergeType::CoolerItem;
    /// 0-based.
    int Level = 0;

    NEST_RECORD(Type, Level)

    /// A saved task of level 0 or less stands for no task, so level-0 pool entries never survive a
    /// restart.
    bool IsSavedTask() const { return Level > 0; }
};

}  // namespace nest
