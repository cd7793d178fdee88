/*
 * Draws from the feed table and limits the level on a local copy: -1 returns as 0.
 */
#include "events/seasonal/seasonal_events_controller.h"

#include <algorithm>

#include "board/feeding/generator_refill_item_data.h"

namespace nest {

DailyTaskData SeasonalEventsController::GetItemForRefill() {
    DailyTaskData item = GeneratorRefillItemData::Get().GetItem();
    item.Level = std::clamp(item.Level, 0, 7);
    return item;
}

}  // namespace nest
