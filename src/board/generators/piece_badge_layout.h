#pragma once

#include <string_view>

#include <glm/vec2.hpp>

#include "engine/core/handle.h"

namespace nest {

class Object;
class SpriteRenderer;

/// The clock of a recharging generator or an unlocking chest: a small badge on the piece's corner
/// whose arc fills as the wait runs down. Hidden until its piece shows it.
struct PieceClockParts {
    Handle<Object> Clock;
    Handle<SpriteRenderer> Fill;
};
PieceClockParts AddPieceClock(Object& root);

/// A small picture on a piece, hidden until its piece shows it; `offset` and `size` in tile units.
Object& AddPieceBadge(Object& root, std::string_view name, std::string_view sprite, glm::vec2 offset,
                      float size);

}  // namespace nest
