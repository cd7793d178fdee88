#pragma once

#include "engine/core/handle.h"
#include "home/sets/set.h"

namespace nest {

class DayDreamPuzzle;
class SpriteRenderer;
struct DayDreamData;
struct PuzzleSaveData;

/// The daydream place: the visited puzzle on its board, its new pieces flying in.
class DaydreamSet : public Set {
public:
    /// The puzzle's width in the set's world units; its height follows the picture.
    static constexpr float kPuzzleWidth = 1.2f;
    /// Seconds between the flights of two new pieces.
    static constexpr float kArrivalGap = 1.75f;

    /// The empty board under the pieces, drawn with the visited puzzle's slots.
    Handle<SpriteRenderer> PuzzleBoard;
    /// The holders of 6, 12 and 20 pieces.
    Handle<DayDreamPuzzle> PuzzleSmall;
    Handle<DayDreamPuzzle> PuzzleMed;
    Handle<DayDreamPuzzle> PuzzleLarge;

    /// Opens the set over the album and shows the visit's overlay.
    void Open() override;
    /// Lays out `puzzle`: the pieces owned before show in place, the new ones fly in one after the
    /// other in order of receipt, and the record forgets them as new.
    void SetupPuzzle(const DayDreamData& puzzle, PuzzleSaveData& progress, int size);
    /// The holder of `size` pieces; null for any other size.
    DayDreamPuzzle* HolderFor(int size) const;
};

}  // namespace nest
