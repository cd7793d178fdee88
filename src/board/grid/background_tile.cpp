/*
 * Decides what happens when a piece lands on a tile: it takes a free spot, merges with the
 * occupant, pushes it to another tile or is refused. `CanPlaceNewPiece` makes the choice, asking
 * `CanMerge` whether the two may join, and also carries it out, so it must not be called as a mere
 * query.
 */
#include "board/grid/background_tile.h"

#include "board/grid/board.h"
#include "board/merge/piece_data.h"
#include "board/pieces/board_piece.h"
#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"

namespace nest {

bool BackgroundTile::CanMerge(nest::BoardPiece& objectToMerge) const {
    nest::BoardPiece* mergeWith = BoardPiece.Get();
    if (!mergeWith || mergeWith == &objectToMerge) return false;
    // A piece waiting for its sale to become final is out of play.
    if (mergeWith->IsHidden() || objectToMerge.IsHidden()) return false;
    if (!objectToMerge.CanBeMerged(*mergeWith) || !mergeWith->CanBeMerged(objectToMerge)) return false;
    if (!objectToMerge.Data || !mergeWith->Data) return false;
    // With a `MaxLevel` of 5, two level 4 pieces merge (4 + 1 <= 5), while two of level 5 do not.
    return objectToMerge.Level == mergeWith->Level && objectToMerge.Data->Type == mergeWith->Data->Type &&
           objectToMerge.Level + 1 <= objectToMerge.Data->MaxLevel;
}

bool BackgroundTile::CanPlaceNewPiece(nest::BoardPiece& newPiece) {
    nest::BoardPiece* occupant = BoardPiece.Get();
    if (!occupant || occupant == &newPiece) {
        BoardPiece = newPiece;
        return true;
    }
    const LockState lock = occupant->LockState;
    if (lock == LockState::Progress || lock == LockState::Blocked || lock == LockState::Bubble) return false;
    if (CanMerge(newPiece)) {
        newPiece.Upgrade(*occupant);
        BoardPiece = newPiece;
        return true;
    }
    // An occupant with some other lock state got past the first check and may merge, but it is not
    // moved aside; neither is a busy one.
    if (lock != LockState::None || occupant->IsBusy()) return false;
    // An ordinary piece makes room: it moves to the nearest free tile around this one.
    BackgroundTile* found = Board::Instance().FindAvailableTile(Row, Column);
    if (!found) return false;
    occupant->SetNewTile(found);
    occupant->SavePieceUpdate();
    BoardPiece = newPiece;
    return true;
}

glm::vec3 BackgroundTile::GetPiecePos() const {
    const glm::vec3 p = GetTransform().Position();
    return {p.x, p.y, static_cast<float>(Column) * 0.01f};
}

void BackgroundTile::SetSprite(const std::string& sprite) {
    if (Renderer) Renderer->SetSprite(sprite);
}

}  // namespace nest
