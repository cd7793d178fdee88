#pragma once

#include "engine/core/event.h"
#include "foundation/framework/singleton.h"

namespace nest {

class BoardPiece;

/// The grid of tiles of the board in play, its pieces and what happens to them.
// TODO(board): the grid, the selection, spawning and the other piece events.
class Board : public Singleton<Board> {
public:
    /// After each merge, with the resulting piece, whose `Level` already holds the merged level.
    Event<BoardPiece&> OnMergePiece;
};

}  // namespace nest
