#pragma once

#include <array>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace nest {

class BackgroundTile;
class Board;

/// Finds the nearest free tile around a tile, ring by ring, clockwise from straight above; every
/// placement of a piece near a given tile goes through it.
class TileSearch : public Component {
public:
    /// Ring 1, in search order: up, up-right, right, down-right, down, down-left, left, up-left.
    static constexpr std::array<glm::ivec2, 8> Directions{
        {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};
    /// Rings 1 to `MaxIterations` + 1 are searched.
    static constexpr int MaxIterations = 8;

    /// The board searched; the board's own object's when empty.
    Handle<nest::Board> Board;
    std::vector<glm::ivec2> AllDirections;
    bool ContinueSearch = false;
    int SearchIteration = 0;

    /// The nearest tile without a piece around (x, y), the centre excluded; null when rings 1 to 9
    /// are full.
    BackgroundTile* GetNextAvailableTile(int x, int y);
    /// The first free in-board tile among the 8 neighbours, in `Directions` order; null when none.
    BackgroundTile* SurroundingTileCheck(int x, int y);
    /// The offsets of ring `radius` (1 or more) in search order.
    static std::vector<glm::ivec2> Ring(int radius);

private:
    nest::Board& GetBoard();
};

}  // namespace nest
