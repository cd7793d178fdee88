#pragma once

#include <string>

#include "engine/data/record.h"
#include "foundation/records/lock_state.h"
#include "foundation/records/merge_type.h"
#include "foundation/records/vector2_int.h"

namespace nest {

/// The saved state of one piece on a board, in storage or in the reward stack.
///
/// The board's list in the save owns the record (held by `std::shared_ptr`); the piece that shows it
/// keeps the same pointer and edits it in place, and the list finds it again by identity.
struct SavePieceData {
    MergeType Type = MergeType::CoolerItem;
    /// 0-based.
    int Level = 0;
    /// The tile: `x` the first grid index (row), `y` the second (column).
    Vector2Int Position;
    LockState Locked = LockState::None;
    /// Shown as the unlock condition of a locked piece; 0 when none.
    int LevelToUnlock = 0;
    /// "" for an ordinary piece, a tutorial's tag, or "RV" for a bubble opened by a rewarded video.
    std::string Tag;
    /// A generator's charges.
    int Uses = 0;
    /// Expiry of a bubble, a generator refill or a chest unlock, as a date-time text; "" when none.
    std::string TimeStamp;
    /// Paid generator refills.
    int totalRefills = 0;

    NEST_RECORD(Type, Level, Position, Locked, LevelToUnlock, Tag, Uses, TimeStamp, totalRefills)
};

}  // namespace nest
