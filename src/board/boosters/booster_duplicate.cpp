/*
 * Puts a second piece of the target's type and level on the board. The highest level it accepts is
 * worked out once from the booster's level, when the handler is made.
 */
#include "board/boosters/booster_duplicate.h"

#include "board/boosters/booster_piece.h"
#include "board/boosters/booster_targets.h"
#include "board/grid/background_tile.h"
#include "board/grid/board.h"
#include "board/merge/piece_data.h"

namespace nest {

BoosterDuplicate::BoosterDuplicate(BoosterPiece& piece)
    : BoosterBase(piece), MaxLevel(BoosterMaxTargetLevel(piece.Level)) {}

bool BoosterDuplicate::SpecialMergeCheck(BoardPiece& mergeWith) {
    return IsBooster() && IsItemTarget(mergeWith) && mergeWith.Level <= MaxLevel;
}

void BoosterDuplicate::OnUse(BoardPiece& usedOnPiece) {
    BoosterPiece& booster = *_MyPiece;
    // Tile and booster let go of each other before the spawn, so the copy can take the freed tile
    // even when the rest of the board is full.
    if (booster.MyTile) booster.MyTile->ResetPiece();
    booster.MyTile.Reset();
    Board::Instance().SpawnPiece(usedOnPiece.Data->Type, usedOnPiece.Level, LockState::None,
                                 *usedOnPiece.MyTile, nullptr, -1, "", true);
}

}  // namespace nest
