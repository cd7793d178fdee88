#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "foundation/framework/singleton.h"
#include "home/daydream/day_dream_data.h"
#include "home/daydream/day_dream_save_data.h"

namespace nest {

class DaydreamSet;
class Image;

/// Grants daydream puzzle pieces, keeps the daydream save and opens a puzzle in the daydream set.
class DayDreamController : public Singleton<DayDreamController> {
public:
    using OnGoToPuzzleSetDelegate = Event<int>;
    using OnGetPuzzlePieceDelegate = Event<int, int>;

    /// The icon of a puzzle-piece prize, shown by the reward tracks that pay one.
    static constexpr const char* PuzzlePieceSprite = "emoji:1F9E9";

    /// Raised after a puzzle is opened in the daydream set.
    OnGoToPuzzleSetDelegate OnGoToPuzzleSet;
    /// Raised after each grant that got past the completion checks: puzzle id, piece id.
    OnGetPuzzlePieceDelegate OnGetPuzzlePiece;

    /// The authored puzzles, puzzle n at place n; read from the design data when left empty.
    std::vector<DayDreamData> Puzzles;
    Handle<nest::DaydreamSet> DaydreamSet;
    /// The puzzle last opened in the set.
    std::optional<DayDreamData> CurrentVisitedPuzzle;

    /// The feature's save: the loaded record once the controller exists.
    static std::shared_ptr<DayDreamSaveData> SaveData() { return DayDreamSaveData::Load(); }

    /// Sets the unlock flag, saves it and lets the album open its Daydream tab.
    void UnlockDaydream();
    /// Grants a piece; -1 for the puzzle or the piece lets the draw choose.
    void GivePuzzlePiece(const std::string& source, int puzzleId, int pieceId);
    /// Every puzzle is complete (true with no puzzles); makes the records still missing.
    bool AllPuzzlesComplete();
    /// The record of puzzle `id`, made and saved when there is none yet.
    PuzzleSaveData& GetProgress(int id);
    /// A puzzle drawn by weight: 100, 70, 40, 10, then 1 each; only the first six until age 9.
    int GetRandomPuzzle();
    /// Shows puzzle `id` in the daydream set, its new pieces flying in.
    void OpenDaydream(int id, PuzzleSaveData& progress);
    /// Pays the complete puzzle's energy piece into the reward stack and flies `image` home.
    void GiveReward(const DayDreamData& puzzle, Image* image);

    /// The weight of the puzzle at `place` in the draw.
    static int Weight(int place);

protected:
    void Initialize() override;

private:
    /// A draw among every incomplete puzzle by the same weights: when the early ages' six are all
    /// complete, their draw has nothing left to give.
    int DrawIncomplete();
    /// How many puzzles, from the first, the draw reaches at the player's age.
    int DrawnPuzzles() const;
};

}  // namespace nest
