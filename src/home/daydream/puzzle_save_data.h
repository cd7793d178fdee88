#pragma once

#include <vector>

#include "engine/data/record.h"

namespace nest {

/// The player's progress in one daydream puzzle.
struct PuzzleSaveData {
    int Id = 0;
    /// Piece numbers owned, in order of receipt.
    std::vector<int> UnlockedPieces;
    /// Pieces received and not yet shown in the daydream set, in order of receipt.
    std::vector<int> NewPieces;
    /// Set once every piece is owned; never cleared.
    bool IsCompleted = false;

    NEST_RECORD(Id, UnlockedPieces, NewPieces, IsCompleted)
};

}  // namespace nest
