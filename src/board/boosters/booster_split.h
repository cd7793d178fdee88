#pragma once

#include "board/boosters/booster_base.h"

namespace nest {

/// Turns an item into three items one level lower.
class BoosterSplit : public BoosterBase {
public:
    explicit BoosterSplit(BoosterPiece& piece);

    /// Highest target level.
    int MaxLevel = 3;

    void OnUse(BoardPiece& usedOnPiece) override;
    bool SpecialMergeCheck(BoardPiece& mergeWith) override;
};

}  // namespace nest
