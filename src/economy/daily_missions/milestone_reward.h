#pragma once

#include <array>

#include "foundation/records/merge_type.h"

namespace nest {

/// What one milestone of the day pays: `_amount` pieces of one kind at one 0-based level.
struct MilestoneReward {
    MergeType _type = MergeType::None;
    int _amount = 0;
    int _level = 0;

    /// How many pieces, at which level, each milestone pays at each age tier; the kinds come from the
    /// day's reward group.
    struct Share {
        int amount;
        int level;
    };
    static constexpr int kMilestones = 4;
    static constexpr std::array<std::array<Share, 5>, kMilestones> kShares{{
        {{{5, 0}, {3, 2}, {4, 2}, {4, 3}, {3, 4}}},
        {{{2, 1}, {2, 1}, {3, 1}, {3, 1}, {3, 1}}},
        {{{1, 0}, {1, 1}, {1, 2}, {1, 2}, {1, 2}}},
        {{{3, 1}, {3, 1}, {3, 2}, {3, 2}, {3, 2}}},
    }};
};

}  // namespace nest
