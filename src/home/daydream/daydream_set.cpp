/*
 * Opens the daydream place and lays out the visited puzzle in it. SetupPuzzle picks the holder for
 * the puzzle's size, gives its pieces the art and places of the current cut, then shows the old
 * pieces at once and starts the flights of the new ones. The holders are reused from visit to
 * visit, so each layout first resets what the last one left.
 */
#include "home/daydream/daydream_set.h"

#include <algorithm>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "home/album/ui_view_album.h"
#include "home/daydream/day_dream_controller.h"
#include "home/daydream/day_dream_piece_data.h"
#include "home/daydream/day_dream_puzzle.h"
#include "home/daydream/puzzle_art.h"
#include "home/daydream/ui_view_day_dream.h"
#include "home/daydream/ui_view_visit_daydream.h"

namespace nest {

void DaydreamSet::Open() {
    Set::Open();
    // Closing the album closes its tabs; the tab is closed here too for when it was opened alone.
    UIViewAlbum::Close();
    UIViewDayDream::Close();
    UIViewVisitDaydream::Open();
}

DayDreamPuzzle* DaydreamSet::HolderFor(int size) const {
    switch (size) {
        case 6:
            return PuzzleSmall.Get();
        case 12:
            return PuzzleMed.Get();
        case 20:
            return PuzzleLarge.Get();
        default:
            return nullptr;
    }
}

void DaydreamSet::SetupPuzzle(const DayDreamData& puzzle, PuzzleSaveData& progress, int size) {
    // Hiding a holder ends the flights of an earlier visit, so none lands in this puzzle.
    for (const Handle<DayDreamPuzzle>& holder : {PuzzleSmall, PuzzleMed, PuzzleLarge})
        if (holder) holder->GetObject().SetActive(false);
    DayDreamPuzzle* holder = HolderFor(size);
    // An unknown size leaves all three holders hidden and the record untouched, so its new pieces
    // stay new.
    if (!holder) {
        LogError("The daydream set has no holder for a puzzle of {} pieces", size);
        return;
    }
    holder->GetObject().SetActive(true);
    const PuzzleArt& art = PuzzleArt::Of(GetApp(), puzzle);
    // World units per picture unit: a picture 1200 wide gives 0.001.
    const float units = kPuzzleWidth / art.cut.picture.x;
    if (PuzzleBoard) {
        PuzzleBoard->sprite = art.slots;
        PuzzleBoard->size = art.cut.picture * units;
    }
    const std::vector<DayDreamPieceData*> pieces = holder->Pieces();
    for (DayDreamPieceData* piece : pieces) {
        const int n = piece->Id;
        if (n >= art.cut.Count()) continue;
        const glm::vec4 rect = art.cut.PieceRect(n);
        const glm::vec2 size2(rect.z - rect.x, rect.w - rect.y);
        piece->SetArt(art.pieces[n], art.shadows[n], size2 * units, (size2 + 2 * art.shadowPad) * units);
        // Measured from the middle of the picture, with picture y becoming z on the table. In a
        // picture of 1200 by 900, a cell centred at (300, 225) lies at x -0.3, z -0.225.
        const glm::vec2 centre = (art.cut.CellCentre(n) - art.cut.picture * 0.5f) * units;
        piece->PlacePosition = {centre.x, 0, centre.y};
        // Must follow the new PlacePosition, which is where this call puts the piece.
        piece->StopAndRestore();
        piece->isComplete = false;
        piece->ShowRenderer(false);
    }
    // A piece listed both as unlocked and as new flies in instead of showing at once.
    auto isNew = [&progress](int n) {
        return std::find(progress.NewPieces.begin(), progress.NewPieces.end(), n) != progress.NewPieces.end();
    };
    for (int n : progress.UnlockedPieces)
        if (n >= 0 && n < static_cast<int>(pieces.size()) && !isNew(n)) pieces[n]->ShowInPlace();
    for (std::size_t k = 0; k < progress.NewPieces.size(); ++k) {
        const int n = progress.NewPieces[k];
        if (n < 0 || n >= static_cast<int>(pieces.size())) continue;
        // Only the final entry of a completed puzzle sets off the celebration, so a later visit
        // with nothing new plays none. Three new pieces start at 0, 1.75 and 3.5 s.
        const bool last = k + 1 == progress.NewPieces.size() && progress.IsCompleted;
        pieces[n]->PlayArrival(kArrivalGap * static_cast<float>(k), last);
    }
    // Cleared only now, since isNew and the loop above read the list; saving at once keeps the
    // same pieces from flying in again on the next visit.
    progress.NewPieces.clear();
    DayDreamController::SaveData()->SaveLocal();
}

}  // namespace nest
