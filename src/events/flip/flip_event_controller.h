#pragma once

#include "foundation/records/daily_task_data.h"

namespace nest {

/// The card-flip event: its tokens and the feed requests of its token generator.
// TODO(events): the card-flip game, its save, its screens and the token transactions.
class FlipEventController {
public:
    /// The feed request of the token generator: a draw of the feed table, its level clamped to 0..7.
    // TODO(events): raise the level by 1 above age 12 and by the event boards cleared.
    static DailyTaskData GetItemForRefill();
    /// Credits one flip token collected on the board.
    // TODO(events): the token transaction, the home event button and `OnTokenAddedFromBoard`.
    static void AddTokenFromBoard() {}
};

}  // namespace nest
