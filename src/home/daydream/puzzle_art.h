#pragma once

#include <vector>

#include "engine/render/texture.h"
#include "home/daydream/puzzle_cut.h"

namespace nest {

class App;
struct DayDreamData;

/// Everything drawn of one puzzle, made from its one picture: the pieces (the picture cut along
/// the puzzle's outlines, with a darker rim), their soft shadows, the empty board with a faint line
/// round every slot, and the album's clear and blurred pictures. The pixels are made the first time
/// each is drawn, so layout and tests never rasterise.
struct PuzzleArt {
    PuzzleCut cut;
    /// Piece n's picture covers `cut.PieceRect(n)`; clear outside its outline.
    std::vector<Sprite> pieces;
    /// Piece n's shadow covers `cut.PieceRect(n)` grown by `shadowPad` on every side.
    std::vector<Sprite> shadows;
    float shadowPad = 0;
    /// The board under the pieces, the size of the picture.
    Sprite slots;
    Sprite clear;
    Sprite blur;

    /// The art of `puzzle`, made once per game and kept. Sizes other than 6, 12 and 20 give no pieces.
    static const PuzzleArt& Of(App& app, const DayDreamData& puzzle);
};

}  // namespace nest
