#pragma once

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace nest {

class BoardPiece;
class SpriteRenderer;

/// One cell of the board's grid and the piece that stands on it.
///
/// Note the naming, which saves rely on: `Row` is the first grid index and the tile's world x,
/// `Column` the second index and its world y.
class BackgroundTile : public Component {
public:
    Handle<nest::BoardPiece> BoardPiece;
    Handle<SpriteRenderer> Renderer;
    int Column = 0;
    int Row = 0;

    bool HasPiece() const { return static_cast<bool>(BoardPiece); }
    /// Forgets the piece without touching it (the split booster frees its own tile this way).
    void ResetPiece() { BoardPiece.Reset(); }
    /// Whether `objectToMerge` and the piece here may merge: both agree, same kind and level, and the
    /// next level exists. Lock states are the drop's business.
    bool CanMerge(nest::BoardPiece& objectToMerge) const;
    /// The drop and merge decision for `newPiece` landing here; true when the tile takes it.
    bool CanPlaceNewPiece(nest::BoardPiece& newPiece);
    /// Where a piece rests on this tile: its x and y, z = `Column` × 0.01.
    glm::vec3 GetPiecePos() const;
    void SetSprite(const std::string& sprite);
};

}  // namespace nest
