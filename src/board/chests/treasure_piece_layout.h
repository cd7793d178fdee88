#pragma once

namespace nest {

class Object;
class TreasurePiece;

/// Adds the chest component and its extra display parts (the unlock clock with its arc, the
/// padlock) to a pooled piece template; the common parts are the caller's.
TreasurePiece& AddTreasurePiece(Object& root);

}  // namespace nest
