#include "board/boosters/booster_supercharge.h"

#include "board/boosters/booster_piece.h"
#include "board/generators/generator_piece.h"
#include "board/merge/piece_data.h"

namespace nest {

namespace {
float SuperchargeFactor(int boosterLevel) {
    switch (boosterLevel) {
        case 4:
            return 3;
        case 5:
            return 4;
        default:
            return 2;
    }
}
}  // namespace

BoosterSupercharge::BoosterSupercharge(BoosterPiece& piece)
    : BoosterBase(piece), UseMultiplier(SuperchargeFactor(piece.Level)) {}

bool BoosterSupercharge::SpecialMergeCheck(BoardPiece& mergeWith) {
    if (!IsBooster() || !mergeWith.Data || mergeWith.LockState != LockState::None) return false;
    if (mergeWith.IsBusy() || mergeWith.IsHidden()) return false;
    return mergeWith.Info().IsGenerator && dynamic_cast<GeneratorPiece*>(&mergeWith) != nullptr;
}

void BoosterSupercharge::OnUse(BoardPiece& usedOnPiece) {
    // A generator used up by the supercharge leaves the board; the booster is spent all the same.
    static_cast<GeneratorPiece&>(usedOnPiece).Supercharge(UseMultiplier);
}

}  // namespace nest
