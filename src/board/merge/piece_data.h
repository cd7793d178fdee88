#pragma once

#include <vector>

#include "board/merge/piece_info.h"
#include "foundation/records/merge_type.h"

namespace nest {

/// The catalogue entry of one piece kind.
// TODO(board): the chain name, rarity, minimum sell level and the generator and chest tables.
struct PieceData {
    MergeType Type = MergeType::None;
    /// The 0-based top level of the kind.
    int MaxLevel = 0;
    /// One entry per level.
    std::vector<PieceInfo> Info;
};

}  // namespace nest
