#pragma once

#include "board/pieces/board_piece.h"

namespace nest {

/// An ordinary item: a piece that only merges, with nothing of its own.
class MergePiece : public BoardPiece {};

}  // namespace nest
