/*
 * Clamps a local copy of the drawn request, so a drawn level of 9 returns as 7.
 */
#include "events/flip/flip_event_controller.h"

#include <algorithm>

#include "board/feeding/generator_refill_item_data.h"

namespace nest {

DailyTaskData FlipEventController::GetItemForRefill() {
    DailyTaskData item = GeneratorRefillItemData::Get().GetItem();
    item.Level = std::clamp(item.Level, 0, 7);
    return item;
}

}  // namespace nest
