#pragma once

#include <string>

namespace nest {

class TaskListDb;

/// The design record of the event-board event.
// TODO(events): the room, the energy texts, the reward track and the offers.
struct EventBoardData {
    /// Reported to analytics in place of the main board's values.
    std::string Name;
    /// The event board's task lists.
    const TaskListDb* TaskList = nullptr;
    /// Localization keys of the energy-full notification.
    std::string EnergyFullTitle = "ENERGY_FULL";
    std::string EnergyFullDesc = "TIME_TO_START_MERGING";
};

}  // namespace nest
