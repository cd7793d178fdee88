/*
 * Turns the text of a start layout into a checked record and keeps the main board's one for the
 * running app. Parsing reads the fields first, then checks the size, the pieces and the clouds,
 * and the first broken rule ends it with an error naming the field.
 */
#include "board/grid/start_board.h"

#include <optional>
#include <set>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "foundation/design/design_file.h"

namespace nest {

using design_file::Fail;

namespace {

// Empty means not read yet; a parse that throws leaves it empty, so the next call tries again.
struct LoadedStartBoard {
    std::optional<StartBoard> main;
};

// The upper bounds are exclusive: on a 7 x 9 board (6, 8) is the last tile and (7, 0) is outside.
bool OnBoard(const StartBoard& board, Vector2Int p) {
    return p.x >= 0 && p.y >= 0 && p.x < board.Width && p.y < board.Height;
}

}  // namespace

const StartBoard& StartBoard::Main() {
    LoadedStartBoard& loaded = App::Current().Static<LoadedStartBoard>();
    if (!loaded.main) {
        const std::filesystem::path file = App::Current().GetAssets().ContentDir() / kMainPath;
        loaded.main = Parse(design_file::ReadText(file), file.string());
    }
    return *loaded.main;
}

StartBoard StartBoard::Parse(std::string_view text, std::string_view path) {
    StartBoard board = design_file::Read<StartBoard>(text, path);
    if (board.Width < 1 || board.Height < 1)
        Fail(path, "Width",
             fmt::format("the board must be at least 1 x 1, is {} x {}", board.Width, board.Height));
    std::set<std::pair<int, int>> taken;
    for (std::size_t i = 0; i < board.Data.size(); ++i) {
        const BoardFillData& fill = board.Data[i];
        const std::string field = fmt::format("Data[{}].Position", i);
        if (!OnBoard(board, fill.Position))
            Fail(path, field,
                 fmt::format("({}, {}) lies outside the board", fill.Position.x, fill.Position.y));
        // The insert fails on a tile already taken, so the error names the later of the two
        // pieces.
        if (!taken.insert({fill.Position.x, fill.Position.y}).second)
            Fail(path, field,
                 fmt::format("({}, {}) holds an earlier piece", fill.Position.x, fill.Position.y));
        if (fill.Level < 0) Fail(path, fmt::format("Data[{}].Level", i), "must not be negative");
    }
    for (std::size_t c = 0; c < board.Clouds.size(); ++c) {
        const CloudFillData& cloud = board.Clouds[c];
        if (cloud.PiecesToUnlock.empty()) Fail(path, fmt::format("Clouds[{}].PiecesToUnlock", c), "is empty");
        // Cloud tiles are checked for bounds alone; they may coincide with pieces.
        for (std::size_t i = 0; i < cloud.PiecesToUnlock.size(); ++i)
            if (!OnBoard(board, cloud.PiecesToUnlock[i]))
                Fail(path, fmt::format("Clouds[{}].PiecesToUnlock[{}]", c, i), "lies outside the board");
    }
    return board;
}

}  // namespace nest
