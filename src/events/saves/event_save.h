#pragma once

#include "economy/tasks/task_requirement.h"
#include "events/saves/event_board_save_data.h"
#include "events/saves/seasonal_event_save_data.h"
#include "foundation/persistence/persistent_data_store.h"

namespace nest {

/// The save of the live event now running, in the per-type store: the event board's part and the
/// seasonal part. It is replaced whole when an event ends, so nobody keeps a plain pointer or
/// reference into it; reach it through `EventsController::EventSaveData()` at each use.
struct EventSave : Varnel::PersistentData<EventSave> {
    EventBoardSaveData EventBoardData;
    SeasonalEventSaveData SeasonalEventData;
    /// The feed request of the event's generator; a `RequestedLevel` below 1 stands for none.
    TaskRequirement RefillSave{MergeType::None, 0, 0};

    NEST_RECORD(EventBoardData, SeasonalEventData, RefillSave)
};

}  // namespace nest
