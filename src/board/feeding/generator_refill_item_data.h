#pragma once

#include <string_view>
#include <vector>

#include "engine/data/record.h"
#include "foundation/records/daily_task_data.h"

namespace nest {

/// The pieces that the event generators ask to be fed, in six groups (data/board/feed_requests.json).
/// Two draws in a row never come from the same group; the group memory lives in memory only and is
/// shared by every event that draws.
class GeneratorRefillItemData {
public:
    static constexpr const char* kPath = "board/feed_requests.json";
    static constexpr int kGroups = 6;

    std::vector<DailyTaskData> Task1;
    std::vector<DailyTaskData> Task2;
    std::vector<DailyTaskData> Task3;
    std::vector<DailyTaskData> Task4;
    std::vector<DailyTaskData> Task5;
    std::vector<DailyTaskData> Task6;
    /// The group of the current draw; −1 before the first.
    int CurrentSelected = -1;
    /// The group of the previous draw; −1 before the first.
    int LastSelected = -1;

    NEST_RECORD(Task1, Task2, Task3, Task4, Task5, Task6)

    /// Draws one request: four groups are in play without a cleaner generator on the board, six with
    /// a fitness generator too, else five. The entries themselves never change.
    DailyTaskData GetItem();
    /// A uniformly drawn element of `tasks` (which must not be empty).
    static DailyTaskData GetRandom(const std::vector<DailyTaskData>& tasks);
    /// Group `index` (0 for `Task1` … 5 for `Task6`).
    const std::vector<DailyTaskData>& Group(int index) const;

    /// This run's table, read on first use. Throws `RecordError` naming the path, the field and the
    /// reason when the file is missing or wrong.
    static GeneratorRefillItemData& Get();
    /// Reads and checks a text against the catalogue: six non-empty groups of levels 1 to 7, the first
    /// four of the early chains, then the cleaner's, then the fitness chain's, each chain reaching
    /// level 7. `path` serves in messages.
    static GeneratorRefillItemData Parse(std::string_view text, std::string_view path);
};

}  // namespace nest
