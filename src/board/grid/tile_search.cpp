/*
 * Looks for a free tile around a given one by walking square rings outwards, each in the same
 * clockwise order, so equal boards give equal answers. The full search grows ring by ring; the
 * surrounding check stops after the eight neighbours.
 */
#include "board/grid/tile_search.h"

#include "board/grid/background_tile.h"
#include "board/grid/board.h"

namespace nest {

std::vector<glm::ivec2> TileSearch::Ring(int radius) {
    std::vector<glm::ivec2> ring;
    const int k = radius - 1;
    // Pushes a direction out to the ring: for radius 2, k is 1 and (1, -1) becomes (2, -2), while
    // a 0 stays 0. Each of the 8 directions then adds k tiles, so ring 2 has 16.
    const auto push = [k](int c) { return c > 0 ? c + k : (c < 0 ? c - k : 0); };
    for (std::size_t i = 0; i < Directions.size(); ++i) {
        const glm::ivec2 d{push(Directions[i].x), push(Directions[i].y)};
        ring.push_back(d);
        // The tiles between this corner or edge centre and the next one clockwise.
        for (int j = 1; j <= k; ++j) {
            if (i == 0 || i == 7)
                ring.push_back({d.x + j, d.y});
            else if (i == 1 || i == 2)
                ring.push_back({d.x, d.y - j});
            else if (i == 3 || i == 4)
                ring.push_back({d.x - j, d.y});
            else
                ring.push_back({d.x, d.y + j});
        }
    }
    return ring;
}

BackgroundTile* TileSearch::GetNextAvailableTile(int x, int y) {
    nest::Board& board = GetBoard();
    ContinueSearch = true;
    AllDirections.assign(Directions.begin(), Directions.end());
    SearchIteration = 1;
    while (true) {
        for (const glm::ivec2 d : AllDirections) {
            BackgroundTile* tile = board.GetTile(x + d.x, y + d.y);
            if (tile && !tile->HasPiece()) {
                ContinueSearch = false;
                return tile;
            }
        }
        // Tested after a ring is searched: ring 9 is still built at iteration 8, and the loop ends
        // once it is full.
        if (SearchIteration > MaxIterations) break;
        AllDirections = Ring(SearchIteration + 1);
        ++SearchIteration;
    }
    ContinueSearch = false;
    return nullptr;
}

BackgroundTile* TileSearch::SurroundingTileCheck(int x, int y) {
    nest::Board& board = GetBoard();
    for (const glm::ivec2 d : Directions)
        if (BackgroundTile* tile = board.GetTile(x + d.x, y + d.y); tile && !tile->HasPiece()) return tile;
    return nullptr;
}

nest::Board& TileSearch::GetBoard() {
    if (!Board) Board = GetComponent<nest::Board>();
    return Board ? *Board : nest::Board::Instance();
}

}  // namespace nest
