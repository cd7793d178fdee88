/*
 * Highlights what a dragged booster can be used on. The start of a drag greys and fades the pieces
 * that are no target, the end of it restores them, and both pass over the pieces
 * ShouldSaturatePiece rejects.
 */
#include "board/boosters/booster_base.h"

#include "board/boosters/booster_piece.h"
#include "board/grid/background_tile.h"
#include "board/grid/board.h"

namespace nest {

namespace {
constexpr float kTargetGrey = 0.0f;
constexpr float kOtherGrey = 1.0f;
constexpr float kOtherAlpha = 0.5f;
}  // namespace

// Without a piece the level is 0, which is below the default minimum of 3, so the booster counts
// as inactive.
int BoosterBase::BoosterLevel() const {
    return _MyPiece ? _MyPiece->Level : 0;
}

bool BoosterBase::IsBooster() const {
    return BoosterLevel() >= BoosterMinLevel;
}

bool BoosterBase::ShouldSaturatePiece(BoardPiece& piece) {
    if (!_MyPiece || &piece == _MyPiece.Get()) return false;
    if (piece.LockState != LockState::None && piece.LockState != LockState::TimeLocked) return false;
    return !(piece.MyTile && piece.MyTile->CanMerge(*_MyPiece));
}

void BoosterBase::OnStartDrag() {
    if (!IsBooster()) return;
    // A copy of the list, so the loop does not depend on the board's own list staying unchanged.
    const std::vector<Handle<BoardPiece>> pieces = Board::Instance().AllPieces;
    for (const Handle<BoardPiece>& piece : pieces) {
        if (!piece || !ShouldSaturatePiece(*piece)) continue;
        if (SpecialMergeCheck(*piece))
            piece->ChangeSaturationAmount(kTargetGrey, 1);
        else
            piece->ChangeSaturationAmount(kOtherGrey, kOtherAlpha);
    }
}

void BoosterBase::OnEndDrag() {
    if (!IsBooster()) return;
    const std::vector<Handle<BoardPiece>> pieces = Board::Instance().AllPieces;
    for (const Handle<BoardPiece>& piece : pieces)
        if (piece && ShouldSaturatePiece(*piece)) piece->ChangeSaturationAmount(kTargetGrey, 1);
}

}  // namespace nest
