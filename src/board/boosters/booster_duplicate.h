#pragma once

#include "board/boosters/booster_base.h"

namespace nest {

/// Makes a copy of an item; works on a full board, since the booster's own tile is freed first.
class BoosterDuplicate : public BoosterBase {
public:
    explicit BoosterDuplicate(BoosterPiece& piece);

    /// Highest target level.
    int MaxLevel = 3;

    void OnUse(BoardPiece& usedOnPiece) override;
    bool SpecialMergeCheck(BoardPiece& mergeWith) override;
};

}  // namespace nest
