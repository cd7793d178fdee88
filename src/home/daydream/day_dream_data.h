#pragma once

#include <string>
#include <vector>

#include "engine/data/record.h"

namespace nest {

class App;

/// One authored jigsaw picture. Its album pictures (clear and blurred) and its pieces are made from
/// `Picture` by the game, so the data holds one picture per puzzle.
struct DayDreamData {
    /// The puzzle's identity and its place in the list.
    int Id = 0;
    /// Shown in the album once the puzzle is complete; the analytics name of the finished puzzle.
    std::string Name;
    /// The sprite of the whole picture, 4:3.
    std::string Picture;
    /// The number of pieces: 6, 12 or 20.
    int Size = 6;
    /// The level of the energy piece a complete puzzle pays.
    int RewardLevel = 0;
    /// The album entry stays locked while the player is younger.
    int UnlockAge = 0;

    NEST_RECORD(Id, Name, Picture, Size, RewardLevel, UnlockAge)
};

/// The file of every puzzle, `daydream/puzzles.json`.
struct DayDreamDb {
    std::vector<DayDreamData> Puzzles;

    NEST_RECORD(Puzzles)
};

namespace daydream_data {

inline constexpr const char* kPath = "daydream/puzzles.json";
/// Draws before the age of this many years only reach the first `kEarlyPuzzles`.
inline constexpr int kEarlyAge = 8;
inline constexpr int kEarlyPuzzles = 6;

/// The puzzles of the running game, read and checked on first use; a bad file throws a
/// `RecordError` naming its path, field and reason.
const std::vector<DayDreamData>& Main(App& app);
/// Reads and checks a puzzle file's text; `path` names it in errors.
std::vector<DayDreamData> Parse(std::string_view text, std::string_view path);
/// The columns and rows a puzzle of `size` pieces is cut into; {0, 0} for any other size.
std::pair<int, int> GridOf(int size);

}  // namespace daydream_data
}  // namespace nest
