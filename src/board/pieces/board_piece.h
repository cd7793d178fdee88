#pragma once

#include "engine/core/component.h"

namespace nest {

struct PieceData;

/// One piece on the board.
// TODO(board): the tile, the save record, tap, drag and the lock states.
class BoardPiece : public Component {
public:
    /// Its kind's catalogue entry.
    const PieceData* Data = nullptr;
    /// 0-based.
    int Level = 0;
};

}  // namespace nest
