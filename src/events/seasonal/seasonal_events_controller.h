#pragma once

#include "foundation/records/daily_task_data.h"

namespace nest {

/// The seasonal event: its room, tasks and the feed requests of its generator.
// TODO(events): the seasonal room, its tasks, offers and theme.
class SeasonalEventsController {
public:
    /// The feed request of the seasonal generator: a draw of the feed table, its level clamped to
    /// 0..7.
    // TODO(events): raise the level by 1 above age 12.
    static DailyTaskData GetItemForRefill();
};

}  // namespace nest
