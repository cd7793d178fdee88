#pragma once

#include <map>

#include "board/merge/bubble_data.h"
#include "board/merge/piece_data.h"
#include "foundation/framework/singleton.h"
#include "foundation/records/merge_type.h"

namespace nest {

/// The piece catalogue and what follows a merge.
// TODO(board): the catalogue from the design data, merge aftermath, collection progress, idle hint
// and prices.
class MergePieceController : public Singleton<MergePieceController> {
public:
    nest::BubbleData BubbleData;
    /// Uses a rewarded generator refill gives back.
    int GeneratorRVRefill = 10;

    /// The catalogue entry of a kind; an empty one for a kind the catalogue does not hold yet.
    const PieceData& GetPieceData(MergeType type) {
        PieceData& data = catalogue_[type];
        data.Type = type;
        return data;
    }
    /// Restarts the idle merge hint.
    void InactivityCheck() {}

private:
    std::map<MergeType, PieceData> catalogue_;
};

}  // namespace nest
