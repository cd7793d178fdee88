#include "board/grid/start_board.h"

#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/core/app.h"

namespace nest {

namespace {

struct LoadedStartBoard {
    std::optional<StartBoard> main;
};

[[noreturn]] void Fail(std::string_view path, std::string_view field, std::string_view reason) {
    throw RecordError(fmt::format("{}: {}: {}", path, field, reason));
}

bool OnBoard(const StartBoard& board, Vector2Int p) {
    return p.x >= 0 && p.y >= 0 && p.x < board.Width && p.y < board.Height;
}

}  // namespace

const StartBoard& StartBoard::Main() {
    LoadedStartBoard& loaded = App::Current().Static<LoadedStartBoard>();
    if (!loaded.main) {
        const std::filesystem::path file = App::Current().GetAssets().ContentDir() / kMainPath;
        std::ifstream in(file, std::ios::binary);
        if (!in) Fail(file.string(), "(file)", "cannot be read");
        std::ostringstream text;
        text << in.rdbuf();
        loaded.main = Parse(text.str(), file.string());
    }
    return *loaded.main;
}

StartBoard StartBoard::Parse(std::string_view text, std::string_view path) {
    ReadResult<StartBoard> read = ReadJson<StartBoard>(text);
    if (read.parseError) Fail(path, "(file)", read.parseError->ToString());
    if (!read.warnings.empty()) {
        const std::string& first = read.warnings.front();
        const std::size_t colon = first.find(": ");
        if (colon == std::string::npos) Fail(path, "(file)", first);
        Fail(path, first.substr(0, colon), first.substr(colon + 2));
    }
    StartBoard board = std::move(read.value);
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
        if (!taken.insert({fill.Position.x, fill.Position.y}).second)
            Fail(path, field,
                 fmt::format("({}, {}) holds an earlier piece", fill.Position.x, fill.Position.y));
        if (fill.Level < 0) Fail(path, fmt::format("Data[{}].Level", i), "must not be negative");
    }
    for (std::size_t c = 0; c < board.Clouds.size(); ++c) {
        const CloudFillData& cloud = board.Clouds[c];
        if (cloud.PiecesToUnlock.empty()) Fail(path, fmt::format("Clouds[{}].PiecesToUnlock", c), "is empty");
        for (std::size_t i = 0; i < cloud.PiecesToUnlock.size(); ++i)
            if (!OnBoard(board, cloud.PiecesToUnlock[i]))
                Fail(path, fmt::format("Clouds[{}].PiecesToUnlock[{}]", c, i), "lies outside the board");
    }
    return board;
}

}  // namespace nest
