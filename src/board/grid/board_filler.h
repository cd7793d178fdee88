#pragma once

#include <memory>
#include <vector>

#include "board/grid/start_board.h"
#include "engine/core/component.h"

namespace nest {

struct SavePieceData;

/// Fills the board once, at its start: a new player's start layout, or a saved board whose stored
/// and stacked records go to the storage and the reward stack.
class BoardFiller : public Component {
public:
    /// The layout of a first fill; the event board puts its own in place.
    nest::StartBoard StartBoard;

    void SetStartBoard(const nest::StartBoard& board) { StartBoard = board; }
    /// Spawns the layout in its order, each piece with a new record.
    void FirstTimeSetup();
    /// Shows the saved pieces; records of the reward stack (or lying outside the board) and of the
    /// storage go there. Every record stays in the save list.
    void LoadBoard(const std::vector<std::shared_ptr<SavePieceData>>& save);
};

}  // namespace nest
