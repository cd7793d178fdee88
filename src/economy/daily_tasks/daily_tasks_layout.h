#pragma once

namespace nest {

class DailyTasks;
class RectTransform;

/// Builds the daily task card in the row of task cards: its title, the day's progress with the jar,
/// one request slot, the time to the reset and the complete button; and the waiting panel.
DailyTasks& BuildDailyTasks(RectTransform& row);

}  // namespace nest
