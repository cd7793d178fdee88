/*
 * Holds the target rules as plain functions that read a piece or a level and change nothing.
 */
#include "board/boosters/booster_targets.h"

#include "board/merge/piece_data.h"
#include "board/pieces/board_piece.h"

namespace nest {

bool IsItemTarget(const BoardPiece& piece) {
    // This test comes first because the lines below read `Data`.
    if (!piece.Data || !piece.MyTile || piece.LockState != LockState::None) return false;
    if (piece.IsBusy() || piece.IsHidden()) return false;
    const PieceInfo& info = piece.Info();
    const MergeType type = piece.Data->Type;
    return !info.IsGenerator && !info.IsTreasure && !IsBooster(type) && !IsCollectable(type);
}

int BoosterMaxTargetLevel(int boosterLevel) {
    switch (boosterLevel) {
        case 4:
            return 5;
        case 5:
            return 7;
        // Level 3 lands here, and so does any level without a case of its own.
        default:
            return 3;
    }
}

}  // namespace nest
