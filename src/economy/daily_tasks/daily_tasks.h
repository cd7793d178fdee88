#pragma once

#include "engine/core/component.h"

namespace nest {

/// The daily task card in the row beside the board: five one-piece requests a day.
// TODO(economy): the day's requests, their tracking, the progress bar, the jar and the reset timer.
class DailyTasks : public Component {
public:
    /// Keeps the card in step with its tracking.
    void Refresh() {}
};

}  // namespace nest
