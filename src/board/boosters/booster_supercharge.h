#pragma once

#include "board/boosters/booster_base.h"

namespace nest {

/// Supercharges a generator (`GeneratorPiece::Supercharge`).
class BoosterSupercharge : public BoosterBase {
public:
    explicit BoosterSupercharge(BoosterPiece& piece);

    /// The supercharge factor.
    float UseMultiplier = 2;

    void OnUse(BoardPiece& usedOnPiece) override;
    bool SpecialMergeCheck(BoardPiece& mergeWith) override;
};

}  // namespace nest
