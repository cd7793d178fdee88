#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "foundation/framework/singleton.h"
#include "home/daydream/day_dream_save_data.h"

namespace nest {

/// Grants daydream puzzle pieces, keeps the daydream save and opens a puzzle in the daydream set.
// TODO(home): the puzzles, the weighted draw, the daydream set and the album's tab.
class DayDreamController : public Singleton<DayDreamController> {
public:
    using OnGoToPuzzleSetDelegate = Event<int>;
    using OnGetPuzzlePieceDelegate = Event<int, int>;

    /// Raised after a puzzle is opened in the daydream set.
    OnGoToPuzzleSetDelegate OnGoToPuzzleSet;
    /// Raised after each grant that got past the completion checks: puzzle id, piece id.
    OnGetPuzzlePieceDelegate OnGetPuzzlePiece;

    /// The feature's save: the loaded record once the controller exists.
    static std::shared_ptr<DayDreamSaveData> SaveData() { return DayDreamSaveData::Load(); }

    /// Sets the unlock flag, saves it and lets the album open its Daydream tab.
    void UnlockDaydream() {
        SaveData()->Unlocked = true;
        SaveData()->SaveLocal();
    }
    /// Grants a piece; -1 for the puzzle or the piece lets the draw choose.
    void GivePuzzlePiece(const std::string& /*source*/, int /*puzzleId*/, int /*pieceId*/) {}
    /// Every puzzle is complete (true with no puzzles).
    bool AllPuzzlesComplete() { return true; }
};

}  // namespace nest
