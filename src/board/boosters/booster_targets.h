#pragma once

namespace nest {

class BoardPiece;

/// Whether a split or duplicate booster may act on `piece` at all: an unlocked item standing on a
/// tile, not busy in a merge or another booster's use, not hidden for a pending sale, and no
/// generator, chest, booster, coin, gem, energy or token.
bool IsItemTarget(const BoardPiece& piece);

/// The highest target level of the split and duplicate boosters at `boosterLevel`.
int BoosterMaxTargetLevel(int boosterLevel);

}  // namespace nest
