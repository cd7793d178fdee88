/*
 * Replaces a checked target and the booster itself with three pieces of the target's kind, all
 * spawned from the target's tile.
 */
#include "board/boosters/booster_split.h"

#include "board/boosters/booster_piece.h"
#include "board/boosters/booster_targets.h"
#include "board/grid/background_tile.h"
#include "board/grid/board.h"
#include "board/merge/piece_data.h"

namespace nest {

namespace {
constexpr int kPiecesFromSplit = 3;
}  // namespace

BoosterSplit::BoosterSplit(BoosterPiece& piece)
    : BoosterBase(piece), MaxLevel(BoosterMaxTargetLevel(piece.Level)) {}

bool BoosterSplit::SpecialMergeCheck(BoardPiece& mergeWith) {
    // The target and the booster free two tiles, so three pieces need one more free tile.
    return IsBooster() && IsItemTarget(mergeWith) && !Board::Instance().IsBoardFull(nullptr) &&
           mergeWith.Level >= 1 && mergeWith.Level <= MaxLevel;
}

void BoosterSplit::OnUse(BoardPiece& usedOnPiece) {
    // Read before `Remove`, because the spawns below still need them: a level 3 target gives three
    // level 2 pieces.
    const MergeType type = usedOnPiece.Data->Type;
    const int level = usedOnPiece.Level;
    Handle<BackgroundTile> tile = usedOnPiece.MyTile;
    usedOnPiece.Remove();
    BoosterPiece& booster = *_MyPiece;
    if (booster.MyTile) booster.MyTile->ResetPiece();
    booster.MyTile.Reset();
    Board& board = Board::Instance();
    for (int i = 0; i < kPiecesFromSplit; ++i)
        board.SpawnPiece(type, level - 1, LockState::None, *tile, nullptr, -1, "", true);
}

}  // namespace nest
