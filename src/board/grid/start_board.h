#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/record.h"
#include "foundation/records/lock_state.h"
#include "foundation/records/merge_type.h"
#include "foundation/records/vector2_int.h"

namespace nest {

/// One piece of a start layout.
struct BoardFillData {
    /// Tile indexes (x, y).
    Vector2Int Position;
    LockState Locked = LockState::None;
    MergeType Item = MergeType::None;
    /// 0-based.
    int Level = 0;
    /// Unlock level shown on a locked piece; 0 for none.
    int LevelToUnlock = 0;
    /// A tutorial's tag or "".
    std::string Tag;

    NEST_RECORD(Position, Locked, Item, Level, LevelToUnlock, Tag)
};

/// A progress cloud of a start layout: the age that opens it and the tiles it covers.
struct CloudFillData {
    int AgeToUnlock = 0;
    std::vector<Vector2Int> PiecesToUnlock;

    NEST_RECORD(AgeToUnlock, PiecesToUnlock)
};

/// A board's designed start: its size, its pieces in spawn order and its clouds (design data).
struct StartBoard {
    static constexpr const char* kMainPath = "board/start_board.json";

    int Width = 7;
    int Height = 9;
    std::vector<BoardFillData> Data;
    std::vector<CloudFillData> Clouds;

    NEST_RECORD(Width, Height, Data, Clouds)

    /// The main board's layout, read and checked on first use. Throws `RecordError` naming the file,
    /// the field and the reason.
    static const StartBoard& Main();
    /// Reads and checks a layout's text; `path` names it in errors. Pieces must lie on the board, one
    /// to a tile; cloud tiles must lie on the board.
    static StartBoard Parse(std::string_view text, std::string_view path);
};

}  // namespace nest
