#pragma once

namespace nest {

class BoosterPiece;
class Object;

/// Adds the booster component and its badge (shown while the booster acts) to a pooled piece
/// template; the common parts are the caller's.
BoosterPiece& AddBoosterPiece(Object& root);

}  // namespace nest
